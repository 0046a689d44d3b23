/*
 * Indexes the products by id, answers lookups, runs the cart from filling to payment and makes
 * product objects. Awake fills the lists and the id map and gives the UI a lookup hook, which
 * OnDestroy takes back. Cart changes made by AddToCart and ClearCurrentCart end in ShowCart, which
 * passes this manager to the shop screen. Buying charges the price first, then confirms the
 * orders, replaces the cart and raises the event.
 */
#include "core/products/ProductManager.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/save/DataSaver.h"
#include "core/save/SaveWriteBatch.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "ui/MainUIManager.h"
#include "world/orders/CartEntry.h"
#include "world/orders/StoreCart.h"
#include "world/products/ShopProduct.h"

static const auto reg =
    engine::RegisterComponent<ProductManager>("ProductManager").Order(ExecutionOrder::ProductManager);

void ProductManager::Awake() {
    Singleton<ProductManager>::Awake();
    // A second instance stops here, so it neither rebuilds the lists nor takes over the UI hook.
    if (Instance.get() != this) return;
    // The catalogue steps in only when both lists are empty; a scene that fills just one of them
    // keeps the other empty.
    if (LicensedProducts.empty() && OperableProducts.empty()) {
        const GameCatalogue& catalogue = GameCatalogue::Shared();
        LicensedProducts = catalogue.Licenses();
        OperableProducts = catalogue.operableProducts;
    }
    // The hook looks up Instance on each call and captures nothing, so it returns null instead of
    // using a manager that is no longer registered.
    MainUIManager::links.productData = [](ProductClass kind) -> const ProductData* {
        auto* manager = ProductManager::Instance.get();
        return manager ? manager->GetProductData(kind) : nullptr;
    };
    productMap.clear();
    for (ProductLicenseData* license : LicensedProducts) {
        if (!license) continue;
        for (ProductData* product : license->licensedProducts) {
            if (!product) continue;
            // emplace keeps the first product of an id. The same product listed under two licences
            // is no conflict; only a different product with that id is logged, and it stays out of
            // the map.
            const auto [it, added] = productMap.emplace(product->productId, product);
            if (!added && it->second != product) {
                engine::Log::Error("ProductManager: two products share the id " +
                                   std::to_string(product->productId));
            }
        }
    }
}

void ProductManager::OnDestroy() {
    // When a duplicate is destroyed while another instance is registered, the hook stays, because
    // it serves that instance.
    if (Instance.get() == this || !Instance) MainUIManager::links.productData = nullptr;
}

ProductData* ProductManager::GetProductData(int id) const {
    const auto it = productMap.find(id);
    return it == productMap.end() ? nullptr : it->second;
}

ProductData* ProductManager::GetProductData(ProductClass kind) const {
    for (const ProductLicenseData* license : LicensedProducts) {
        if (!license) continue;
        for (ProductData* product : license->licensedProducts) {
            if (product && product->productClass == kind) return product;
        }
    }
    for (ProductData* product : OperableProducts) {
        if (product && product->productClass == kind) return product;
    }
    return nullptr;
}

std::vector<ProductData*> ProductManager::GetAllProducts() {
    std::vector<ProductData*> all;
    for (ProductLicenseData* license : LicensedProducts) {
        if (!license) continue;
        for (ProductData* product : license->licensedProducts) {
            if (!product) continue;
            product->SetProductLicense(license);
            all.push_back(product);
        }
    }
    return all;
}

void ProductManager::UnlockLicense(ProductLicenseData* pd) {
    if (!pd) {
        engine::Log::Error("ProductManager: no licence to unlock");
        return;
    }
    // Unlocking comes before the grid refresh and the event, so both see the new state. Without a
    // hub or shop screen the licence is still unlocked and the event still raised.
    pd->SetUnlocked();
    MainUIManager* ui = hub ? hub() : nullptr;
    if (ui && ui->ShopScreen) ui->ShopScreen->RefreshStoreProducts(pd->licensedProducts);
    OnNewLicenseBought.Raise(pd);
}

void ProductManager::InitCart() {
    cart = std::make_shared<StoreCart>();
}

void ProductManager::AddToCart(GeneralProduct* product, int amount) {
    if (!product) {
        engine::Log::Error("ProductManager: no item to add to the cart");
        return;
    }
    if (amount <= 0 || !product->IsUnlocked()) {
        engine::Log::Warning("ProductManager: " + product->GetName() + " is not added to the cart (" +
                             (amount <= 0 ? "no boxes" : "locked") + ")");
        return;
    }
    // The cart is created on first use, so InitCart need not have been called.
    if (!cart) InitCart();
    cart->AddToCart(product, amount);
    ShowCart();
}

int ProductManager::GetCartProductsCount() const {
    return cart ? cart->GetProductsCount() : 0;
}

float ProductManager::GetCartPrice() const {
    return cart ? cart->GetPrice() : 0.0f;
}

void ProductManager::ShowCart() const {
    MainUIManager* ui = hub ? hub() : nullptr;
    ::ShopScreen* shop = ui ? ui->ShopScreen.get() : nullptr;
    if (shop && shop->ProductStoreView) shop->ProductStoreView->UpdateCartValue(*this);
}

bool ProductManager::CanBuyCurrentCart() const {
    auto* saver = DataSaver::Instance.get();
    // Without a saver there is no balance to compare with, so the answer is no. A price equal to
    // the balance is accepted: 20 dollars buy a cart of 20.
    return saver && cart && cart->GetProductsCount() > 0 && cart->GetPrice() <= saver->GetDollars();
}

// Does not compare the price with the balance; CanBuyCurrentCart answers that beforehand.
void ProductManager::BuyCurrentCart() {
    // An empty cart (or one of 0-box lines only) buys nothing.
    if (!cart || cart->GetProductsCount() <= 0) return;
    // The payment and the orders it buys reach the save file in one write: a kill never keeps one of them.
    SaveWriteBatch batch(DataSaver::Instance.get());
    // The saver is charged here only when payCart is unset or returns false, so the price is not
    // taken twice.
    if (!payCart || !payCart(cart->GetPrice())) {
        if (auto* saver = DataSaver::Instance.get()) saver->DecreaseDollars(cart->GetPrice());
    }
    // The orders must be confirmed before the cart is replaced, since the new cart has no lines.
    // Listeners of the event below already see the new cart.
    cart->ConfirmNewOrders();
    ClearCurrentCart();
    OnStoreCartBought.Raise();
}

void ProductManager::ClearCurrentCart() {
    // A pointer taken from GetStoreCart before this no longer names the current cart and must be
    // fetched again.
    cart = std::make_shared<StoreCart>();
    ShowCart();
}

ShopProduct* ProductManager::SpawnProduct(GeneralProduct* baseProduct) {
    // The cast gives null both for a null argument and for an item that is not a ProductData, so
    // one check covers both.
    auto* product = dynamic_cast<ProductData*>(baseProduct);
    if (!product) {
        engine::Log::Error("ProductManager: only products can be spawned");
        return nullptr;
    }
    const engine::Template* prefab = product->ProductPrefab();
    if (!prefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(*prefab);
    ShopProduct* item = object ? object->GetComponent<ShopProduct>() : nullptr;
    if (!item) {
        engine::Log::Error("ProductManager: the template of " + product->productPrefabName +
                           " has no ShopProduct");
        return nullptr;
    }
    item->productData = product;
    return item;
}
