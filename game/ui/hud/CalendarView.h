#pragma once
#include "core/catalogue/DayStateType.h"
#include "core/catalogue/DayType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

// The weekday and the 12-hour clock of the HUD; follows the game clock by itself.
class CalendarView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> dayLabel;
    engine::Ref<engine::ui::Text> hourLabel;
    float prevTime = -1;                // game seconds last shown
    DayType dayType = DayType::Monday;  // the weekday last shown

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDayStateChange(DayStateType type);
    void OnLocaleChanged(const engine::Locale& lc);

private:
    engine::Routine Initialize();
    // The weekday's name in upper case.
    void ShowDay();
    void ShowHour(float time);
    bool subscribedToLocale_ = false;
};
