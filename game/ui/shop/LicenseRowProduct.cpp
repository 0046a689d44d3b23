/*
 * Writes a product's name on one licence row, turning the string round first in right-to-left
 * mode; without a text widget the call does nothing.
 */
#include "ui/shop/LicenseRowProduct.h"

#include "engine/core/ComponentType.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg = engine::RegisterComponent<LicenseRowProduct>("LicenseRowProduct")
                     .Field("ProductName", &LicenseRowProduct::ProductName);
}

void LicenseRowProduct::SetProduct(const std::string& product) {
    if (!ProductName) return;
    ProductName->SetText(LocalizationManager::HasRTLEnabled() ? LocalizationManager::Reverse(product)
                                                              : product);
}
