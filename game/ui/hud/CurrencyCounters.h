#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The dollars and premium counters of the HUD (each has its currency icon beside it in the scene).
class CurrencyCounters : public engine::Component {
public:
    engine::Ref<engine::ui::Text> Dollars;
    engine::Ref<engine::ui::Text> PremiumCurrency;

    // Dollars in the "0.00" form, without a currency sign.
    void UpdateDollars(float v);
    // Premium currency as a plain integer.
    void UpdatePremium(int v);
    // The values last shown.
    float dollars() const { return dollars_; }
    int premium() const { return premium_; }

private:
    float dollars_ = 0;
    int premium_ = 0;
};
