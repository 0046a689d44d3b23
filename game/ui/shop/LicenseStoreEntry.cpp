/*
 * Fills a licence cell and sells the licence directly, without the cart. Init keeps the item both
 * as the base's currentProduct and as licenseData, the typed pointer that the licence code uses.
 * Each refresh goes through ShowLocked, which fills the cell and then switches between the buy
 * button and the owned mark. The product rows are created on the first fill and only rewritten
 * afterwards.
 */
#include "ui/shop/LicenseStoreEntry.h"

#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "core/flow/GameManager.h"
#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "ui/shop/ShopText.h"

namespace {
const auto reg = engine::RegisterComponent<LicenseStoreEntry>("LicenseStoreEntry")
                     .Base<BaseProductEntry>()
                     .Field("ProductsParent", &LicenseStoreEntry::ProductsParent)
                     .Field("rowTemplate", &LicenseStoreEntry::rowTemplate)
                     .Field("RequiredLevel", &LicenseStoreEntry::RequiredLevel)
                     .Field("BuyButton", &LicenseStoreEntry::BuyButton)
                     .Field("OwnedObject", &LicenseStoreEntry::OwnedObject);
}  // namespace

void LicenseStoreEntry::Init(GeneralProduct* product) {
    // The cast gives null for an item of another kind. The base texts are still filled then, but
    // the licence parts are skipped and AddToCart stops after its click.
    licenseData = dynamic_cast<ProductLicenseData*>(product);
    if (product && !licenseData)
        engine::Log::Error("LicenseStoreEntry: " + product->GetName() + " is not a licence");
    currentProduct = product;
    UpdateData();
}

void LicenseStoreEntry::ShowLocked(bool flag) {
    // Filled whether locked or not, unlike the base version, because a licence still for sale must
    // show its price and products. The flag is inverted because UpdateUnlocked expects true for an
    // owned licence.
    UpdateCurrentProductData();
    UpdateUnlocked(!flag);
}

void LicenseStoreEntry::UpdateUnlocked(bool flag) {
    if (BuyButton) BuyButton->SetActive(!flag);
    if (OwnedObject) OwnedObject->SetActive(flag);
}

void LicenseStoreEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    if (!licenseData) return;
    const int number = licenseData->productId + 2;
    if (ProductName)
        ProductName->SetText(number > 1 ? licenseData->GetName() + " #" + std::to_string(number)
                                        : licenseData->GetName());
    // The stored level counts from 0, so a stored 4 is shown as 5.
    if (RequiredLevel)
        RequiredLevel->SetText(
            ShopText::CaptionWithNumber("UI_REQUIRED_STORE_LEVEL", licenseData->requiredStoreLevel + 1));

    const std::vector<ProductData*>& products = licenseData->licensedProducts;
    if (!rowsMade_) {
        // Set before the parent is checked, so creating rows is attempted once; later refreshes,
        // such as a locale change, take the loop at the end.
        rowsMade_ = true;
        if (!ProductsParent) return;
        for (ProductData* product : products) {
            engine::GameObject* object = engine::Instantiate(rowTemplate, &ProductsParent->transform());
            auto* row = object ? object->GetComponent<LicenseRowProduct>() : nullptr;
            if (!row) {
                engine::Log::Error("LicenseStoreEntry: the row template \"" + rowTemplate.path +
                                   "\" has no LicenseRowProduct");
                if (object) engine::Destroy(object);
                // The other rows would come from the same template, so the loop ends here.
                break;
            }
            // A null product still gets a row with an empty name, which keeps row i matched to
            // product i for later refreshes.
            row->SetProduct(product ? product->ProductClassName() : std::string());
            productsRows.emplace_back(row);
        }
        return;
    }
    for (size_t i = 0; i < productsRows.size() && i < products.size(); ++i) {
        if (LicenseRowProduct* row = productsRows[i].get())
            row->SetProduct(products[i] ? products[i]->ProductClassName() : std::string());
    }
}

void LicenseStoreEntry::AddToCart() {
    SoundEngine::PlayUI(UIClipType::CLICK);
    if (!licenseData) return;
    auto* saver = DataSaver::Instance.get();
    const float price = licenseData->GetPrice();
    // Every condition is tested before money is taken. The saver is required even when the game
    // manager does the charging, since it answers whether the price can be paid.
    if (licenseData->IsUnlocked() || !saver || !saver->HasEnoughMoney(price) ||
        !licenseData->HasRequiredStoreLevel()) {
        SoundEngine::PlayUI(UIClipType::WRONG);
        return;
    }
    // One of the two takes the price, never both.
    if (GameManager* game = GameManager::Instance.get())
        game->DecreaseDollars(price);
    else
        saver->DecreaseDollars(price);
    if (auto* products = ProductManager::Instance.get())
        products->UnlockLicense(licenseData);
    else
        licenseData->SetUnlocked();
    // Reads the licence's state back, so the owned mark appears only if the unlock took effect.
    UpdateUnlocked(licenseData->IsUnlocked());
}
