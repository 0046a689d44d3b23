/*
 * Answers whether a product can be sold and at what price, combining its catalogue data with its
 * licence and the save.
 */
#include "core/catalogue/ProductData.h"

#include "core/catalogue/ProductLicenseData.h"
#include "core/save/DataSaver.h"
#include "engine/core/Log.h"
#include "ui/localization/LocalizationManager.h"

bool ProductData::IsUnlocked() const {
    return productLicense ? productLicense->IsUnlocked() : true;
}

float ProductData::MyStorePrice() const {
    auto* saver = DataSaver::Instance.get();
    const float stored = saver ? saver->GetProductPrice(productId) : 0.0f;
    // Since 0 means "not set", storing 0 brings the unit price back.
    return stored == 0.0f ? unitPrice : stored;
}

void ProductData::SetMyStorePrice(float price) const {
    if (auto* saver = DataSaver::Instance.get())
        saver->SetProductPrice(productId, price);
    else
        engine::Log::Error("ProductData: no save to store the price of " + std::to_string(productId));
}

bool ProductData::HasAvailablePrice() const {
    // The limit itself is excluded: a market price of 3 with factor 2 accepts 5.99 but not 6.
    return MyStorePrice() < affordableFactor * marketPrice;
}

float ProductData::GetProductBuyWeight() const {
    float price = MyStorePrice();
    // The floor keeps the division below finite. A market price of 3 weighs 1.5 at a store price
    // of 2 and 0.75 at 4.
    if (price <= 0.0f) price = 0.01f;
    return marketPrice / price;
}

std::string ProductData::GetDestinationLabel() const {
    return LocalizationManager::GetLocalizedString(EnumKey("HINT_PLACE_ON_THE_", storageType), false, {});
}
