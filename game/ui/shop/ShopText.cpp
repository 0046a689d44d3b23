/*
 * Builds the short strings the shop entries print and keeps no state; both dollar prices go
 * through Dollars, so the sign is added in one place.
 */
#include "ui/shop/ShopText.h"

#include "engine/platform/Numbers.h"
#include "ui/AmountFormat.h"
#include "ui/localization/LocalizationManager.h"

std::string ShopText::Dollars(const std::string& amount) {
    std::string text(1, '$');
    text.append(amount);
    return text;
}

std::string ShopText::ShortPrice(float amount) {
    return Dollars(engine::Invariant::Format(amount));
}

std::string ShopText::TwoDecimalPrice(float amount) {
    return Dollars(AmountFormat::TwoDecimals(amount));
}

std::string ShopText::CaptionWithNumber(const std::string& key, int number) {
    if (LocalizationManager::HasRTLEnabled()) {
        return std::to_string(number) + " " + LocalizationManager::GetLocalizedString(key, true);
    }
    return LocalizationManager::GetLocalizedString(key) + " " + std::to_string(number);
}

// For the caption "abc" and 5 this gives "abc 5", or "5 cba" in right-to-left mode: only the
// caption is reversed, since reversing the whole text would turn 12 into 21.
std::string ShopText::CaptionTextWithNumber(const std::string& caption, int number) {
    if (LocalizationManager::HasRTLEnabled()) {
        return std::to_string(number) + " " + LocalizationManager::Reverse(caption);
    }
    return caption + " " + std::to_string(number);
}

std::string ShopText::Premium(int amount) {
    return "<sprite index=1> " + std::to_string(amount);
}
