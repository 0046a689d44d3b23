#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StoreService;

// One service of the services tab: name, description, price, the level it needs or, while it runs, the time
// left; its buy button pays and starts it.
class StoreServiceView : public engine::Component {
public:
    static constexpr const char* RemainingTimeString = "UI_SERVICE_REMAINING_TIME";
    // Seconds the notice after a purchase stays.
    static constexpr float kDoneNoticeSeconds = 3.0f;

    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _requiredLevelText;  // shown while the service is not running
    engine::Ref<engine::ui::Text> _serviceStatusText;  // the time left, while it runs
    engine::ui::Color _requiredLevelTextColorAvailable{0.55f, 1, 0.55f, 1};
    engine::ui::Color _requiredLevelTextColorBlocked{1, 0.45f, 0.4f, 1};
    engine::Ref<engine::ui::Text> _priceText;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Button> _buyButton;

    StoreService* Service() const { return _storeService; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup(StoreService* storeService);
    void UpdateTexts();
    void Buy();
    void OnServiceStarted(StoreService* storeService);
    void OnServiceStopped(StoreService* storeService);

private:
    engine::Routine RemainingTime();
    void StartRemainingTime();
    StoreService* _storeService = nullptr;
};
