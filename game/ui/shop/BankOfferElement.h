#pragma once
#include "core/glue/RewardedType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A bank offer: a reward taken by watching a rewarded video. While a video is running no offer can be taken,
// so each video pays the offer that asked for it.
class BankOfferElement : public engine::Component {
public:
    static constexpr const char* freeString = "UI_FREE";

    engine::Ref<engine::ui::Text> Price;
    RewardedType VideoType = RewardedType::ADDITIONAL_DOLLARS_10;
    engine::Ref<engine::ui::Button> OfferButton;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Init();
    virtual void UpdateLabels(bool setPrice);
    virtual void LocaleChanged(const engine::Locale& locale);
    virtual int GetAdditionalAmount() const { return 1; }
    // Asks for the offer's rewarded video; refused while a video asked for by an offer is showing.
    virtual void PerformPurchase();
    void LoadString();

    // A rewarded video is running; no offer takes a tap meanwhile.
    static bool VideoShowing();
};
