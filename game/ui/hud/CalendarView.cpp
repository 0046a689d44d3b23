#include "ui/hud/CalendarView.h"

#include <cmath>
#include <string>

#include "core/clock/GameTimeManager.h"
#include "core/utils/Utils.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/Utf8.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg = engine::RegisterComponent<CalendarView>("CalendarView")
                     .Field("dayLabel", &CalendarView::dayLabel)
                     .Field("hourLabel", &CalendarView::hourLabel);

// Upper case of the letters that have one in the game's Latin, Cyrillic and Greek texts; other scripts have
// no case and stay as they are.
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0x131) return U'I';  // dotless i
    // Latin Extended-A pairs: upper case first, except the two runs that start on an odd code point.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    if (evenUpper && c % 2 == 1) return c - 1;
    if (oddUpper && c % 2 == 0) return c - 1;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    return c;
}

std::string UpperCase(const std::string& text) {
    std::u32string cps = engine::ui::DecodeUtf8(text);
    for (char32_t& c : cps) c = ToUpper(c);
    return engine::ui::EncodeUtf8(cps);
}
}  // namespace

void CalendarView::Start() {
    StartRoutine(Initialize());
}

engine::Routine CalendarView::Initialize() {
    if (auto* clock = GameTimeManager::Instance.get()) dayType = clock->CurrentDayType;
    GameTimeManager::e_OnDayStateChanged.Add(this, &CalendarView::OnDayStateChange);
    co_await engine::WaitFor(engine::Localization::InitializationOperation());
    engine::Localization::SelectedLocaleChanged().Add(this, &CalendarView::OnLocaleChanged);
    subscribedToLocale_ = true;
    ShowDay();
}

void CalendarView::OnDestroy() {
    GameTimeManager::e_OnDayStateChanged.Remove(this, &CalendarView::OnDayStateChange);
    if (subscribedToLocale_)
        engine::Localization::SelectedLocaleChanged().Remove(this, &CalendarView::OnLocaleChanged);
}

void CalendarView::Update() {
    GameTimeManager* clock = GameTimeManager::Instance.get();
    if (!clock) return;
    if (std::fabs(clock->CurrentTime - prevTime) >= 1.0f) {
        prevTime = clock->CurrentTime;
        ShowHour(prevTime);
    }
    if (clock->CurrentDayType != dayType) {
        dayType = clock->CurrentDayType;
        ShowDay();
    }
}

void CalendarView::OnDayStateChange(DayStateType) {
    if (GameTimeManager* clock = GameTimeManager::Instance.get()) ShowHour(clock->CurrentTime);
}

void CalendarView::OnLocaleChanged(const engine::Locale&) {
    ShowDay();
}

void CalendarView::ShowDay() {
    if (!dayLabel) return;
    const std::string key = "DAY_" + std::to_string(static_cast<int>(dayType) + 1);
    // The package's own text: a weekday without a text shows nothing rather than a made-up name.
    dayLabel->SetText(
        UpperCase(engine::Localization::GetLocalizedString(LocalizationManager::LocalizationTable, key)));
}

void CalendarView::ShowHour(float time) {
    if (hourLabel) hourLabel->SetText(Utils::GetHourTime(time));
}
