#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/TemplateRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/shop/BaseProductEntry.h"
#include "ui/shop/LicenseRowProduct.h"

class ProductLicenseData;

// A licence entry: its number, price, required level and the products it unlocks; its buy button pays for
// it at once.
class LicenseStoreEntry : public BaseProductEntry {
public:
    engine::Ref<engine::ui::RectTransform> ProductsParent;
    engine::TemplateRef rowTemplate;  // one product row, with a LicenseRowProduct
    engine::Ref<engine::ui::Text> RequiredLevel;
    engine::Ref<engine::GameObject> BuyButton;                 // shown while the licence is not bought
    engine::Ref<engine::GameObject> OwnedObject;               // shown once it is bought
    std::vector<engine::Ref<LicenseRowProduct>> productsRows;  // made on the first fill

    void Init(GeneralProduct* product) override;
    void ShowLocked(bool flag) override;
    void UpdateUnlocked(bool flag);
    void UpdateCurrentProductData() override;
    void UpdatePrice() override {}
    void UpdateAmount() override {}
    // Buys the licence: refused when it is owned, too expensive or above the store level.
    void AddToCart() override;

private:
    ProductLicenseData* licenseData = nullptr;
    bool rowsMade_ = false;
};
