/*
 * Ties an order line to its catalogue item: the constructor records the type and id that
 * SetProduct later uses to find the item again, and GetPrice reads the linked item.
 */
#include "core/catalogue/ProductData.h"
#include "core/products/ProductManager.h"
#include "world/furniture/FurnitureManager.h"
#include "world/orders/CartEntry.h"

// The order line's link to its catalogue item.

CartEntry::CartEntry(GeneralProduct* p, int am)
    : productType(dynamic_cast<ProductData*>(p) ? ProductType::StoreProduct : ProductType::Furniture),
      productId(p ? p->productId : 0),
      amount(am),
      product(p) {}

float CartEntry::GetPrice() const {
    // An item with a box price of 12.5 and 3 boxes gives 37.5.
    return product ? product->GetBoxPrice() * static_cast<float>(amount) : 0.0f;
}

void CartEntry::SetProduct() {
    if (productType == ProductType::Furniture) {
        const auto* furniture = FurnitureManager::Instance.get();
        product = furniture ? furniture->GetFurnitureDataById(productId) : nullptr;
    } else {
        const auto* products = ProductManager::Instance.get();
        product = products ? products->GetProductData(productId) : nullptr;
    }
}
