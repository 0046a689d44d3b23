#pragma once
#include "core/glue/RewardedType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A bank offer: a reward taken by watching a rewarded video. While one offer's video is showing, no offer
// can be taken, so each video pays the offer that asked for it.
class BankOfferElement : public engine::Component {
public:
    static constexpr const char* freeString = "UI_FREE";
    // Unscaled seconds after which a request that the ads layer never answered stops blocking the offers.
    static constexpr float kVideoAnswerTimeout = 120.0f;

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

    // A video asked for by an offer has not been answered yet.
    static bool VideoShowing();

private:
    static void ListenForAnswers();
    static inline bool waitingForVideo_ = false;
    static inline float askedAt_ = 0;
};
