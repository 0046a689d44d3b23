/*
 * Writes the two currency amounts into their text elements. Each value is stored before the
 * element is checked, so the getters report the last amount given even where no text is set.
 */
#include "ui/hud/CurrencyCounters.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "ui/AmountFormat.h"

namespace {
const auto reg = engine::RegisterComponent<CurrencyCounters>("CurrencyCounters")
                     .Field("Dollars", &CurrencyCounters::Dollars)
                     .Field("PremiumCurrency", &CurrencyCounters::PremiumCurrency);
}

void CurrencyCounters::UpdateDollars(float v) {
    dollars_ = v;
    if (Dollars) Dollars->SetText(AmountFormat::TwoDecimals(v));
}

void CurrencyCounters::UpdatePremium(int v) {
    premium_ = v;
    if (PremiumCurrency) PremiumCurrency->SetText(std::to_string(v));
}
