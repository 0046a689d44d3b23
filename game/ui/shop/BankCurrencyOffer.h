#pragma once
#include "ui/shop/BankOfferElement.h"

// A bank offer of a fixed amount of dollars or premium currency.
class BankCurrencyOffer : public BankOfferElement {
public:
    int CurrencyAmount = 10;
    bool HasPremiumCurrency = false;
    engine::Ref<engine::ui::Text> Amount;
    engine::Ref<engine::ui::Text> videoLabel;  // marks the offer as a video offer

    void Init() override;
    int GetAdditionalAmount() const override { return CurrencyAmount; }
};
