/*
 * Adds the storage type, the units per box and a locked view to the catalogue cell. The base fills
 * its part first, and an unlocked item then gets the extra texts.
 */
#include "ui/shop/ProductEntry.h"

#include "core/catalogue/GeneralProduct.h"
#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "engine/core/ComponentType.h"
#include "ui/shop/ShopText.h"

namespace {
const auto reg = engine::RegisterComponent<ProductEntry>("ProductEntry")
                     .Base<BaseProductEntry>()
                     .Field("Display", &ProductEntry::Display)
                     .Field("BoxAmount", &ProductEntry::BoxAmount)
                     .Field("LockedView", &ProductEntry::LockedView)
                     .Field("LockedInfo", &ProductEntry::LockedInfo);
}

void ProductEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    if (!currentProduct) return;
    if (Display) Display->SetText(currentProduct->StorageTypeName());
    if (BoxAmount) BoxAmount->SetText(std::to_string(currentProduct->AmountInBox()));
}

void ProductEntry::ShowLocked(bool flag) {
    // A locked item skips the fill, so its cell keeps the texts it had and the locked view is
    // switched on.
    if (!flag) UpdateCurrentProductData();
    if (LockedView) LockedView->SetActive(flag);
    if (!flag || !LockedInfo) return;
    // An item that is not a ProductData, or has no licence, leaves the LockedInfo text unchanged.
    const auto* product = dynamic_cast<const ProductData*>(currentProduct);
    if (product && product->productLicense)
        LockedInfo->SetText(
            ShopText::CaptionWithNumber("UI_REQUIRED_LICENSE", product->productLicense->productId + 1));
}
