#pragma once
#include "engine/core/Component.h"

// The dollars and premium counters of the HUD.
class CurrencyCounters : public engine::Component {
public:
    void UpdateDollars(float val) { dollars_ = val; }
    void UpdatePremium(int val) { premium_ = val; }
    float dollars() const { return dollars_; }
    int premium() const { return premium_; }

private:
    float dollars_ = 0;
    int premium_ = 0;
};
