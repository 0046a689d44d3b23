/*
 * Fills in the labels of a fixed-amount offer, adding the amount to the price label that the base
 * class handles.
 */
#include "ui/shop/BankCurrencyOffer.h"

#include "engine/core/ComponentType.h"
#include "ui/shop/ShopText.h"

namespace {
const auto reg = engine::RegisterComponent<BankCurrencyOffer>("BankCurrencyOffer")
                     .Base<BankOfferElement>()
                     .Field("CurrencyAmount", &BankCurrencyOffer::CurrencyAmount)
                     .Field("HasPremiumCurrency", &BankCurrencyOffer::HasPremiumCurrency)
                     .Field("Amount", &BankCurrencyOffer::Amount)
                     .Field("videoLabel", &BankCurrencyOffer::videoLabel);
}

void BankCurrencyOffer::Init() {
    UpdateLabels(true);
    if (!Amount) return;
    // The premium branch returns early and so keeps the label's own colour; only a dollar amount
    // is turned green.
    if (HasPremiumCurrency) {
        Amount->SetText(ShopText::Premium(CurrencyAmount));
        return;
    }
    Amount->SetText(ShopText::Dollars(std::to_string(CurrencyAmount)));
    Amount->color = {0, 1, 0, 1};
}
