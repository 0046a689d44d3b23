#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/catalogue/ProductClass.h"
#include "core/framework/Singleton.h"
#include "engine/core/Event.h"

class GeneralProduct;
class MainUIManager;
class ProductData;
class ProductLicenseData;
class ShopProduct;
class StoreCart;

// The product catalogue at run time: licences with the products they unlock, machine-made products, the
// product of each id, the shop computer's cart, and the making of product objects.
class ProductManager : public Singleton<ProductManager> {
public:
    // Takes a paid cart's price from the player: the game flow's, handed over when the flow is created (so
    // the product manager does not reach up to it), which writes the save and refreshes the counter; false
    // when there is no flow, and the save is charged directly.
    static inline std::function<bool(float price)> payCart;
    // The screen hub, handed over by the game flow as well: the shop's grids and cart bar follow the
    // licences and the cart through it. Unset, nothing on screen is refreshed.
    static inline std::function<MainUIManager*()> hub;
    // Every licence in shop order, each with its products; the shipped licences when the scene gives none.
    std::vector<ProductLicenseData*> LicensedProducts;
    // Products that machines make, held by no licence.
    std::vector<ProductData*> OperableProducts;
    // Raised after a licence is bought.
    engine::Event<ProductLicenseData*> OnNewLicenseBought;
    // Raised after a cart is paid and ordered.
    engine::Event<> OnStoreCartBought;

    void Awake() override;
    void OnDestroy() override;

    ProductData* GetProductData(int id) const;
    // The first product of a class: the licences' products in order, then the machine-made ones.
    ProductData* GetProductData(ProductClass kind) const;
    // Links every product to its licence (a product listed twice ends linked to the later licence) and lists
    // them in licence order.
    std::vector<ProductData*> GetAllProducts();
    std::vector<ProductData*> LoadAllProducts() { return GetAllProducts(); }
    void UnlockLicense(ProductLicenseData* pd);

    void InitCart();
    StoreCart* GetStoreCart() const { return cart.get(); }
    // Boxes and price of the current cart (0 without one).
    int GetCartProductsCount() const;
    float GetCartPrice() const;
    // Adds boxes to the cart; refused (logged) for 0 boxes or fewer and for a locked item.
    void AddToCart(GeneralProduct* product, int amount);
    // A cart exists, holds something, and its price is not above the stored dollars.
    bool CanBuyCurrentCart() const;
    void BuyCurrentCart();
    void ClearCurrentCart();
    ShopProduct* SpawnProduct(GeneralProduct* baseProduct);

private:
    // The cart bar shows the current cart.
    void ShowCart() const;
    std::map<int, ProductData*> productMap;
    // Replaced, never emptied in place: a cart handed out earlier keeps its lines.
    std::shared_ptr<StoreCart> cart;
};
