/*
 * Gives the catalogue grid a new cart at each Refresh and keeps the cart bar in step with it.
 */
#include "ui/shop/ProductStoreView.h"

#include "core/products/ProductManager.h"
#include "engine/core/ComponentType.h"

namespace {
const auto reg = engine::RegisterComponent<ProductStoreView>("ProductStoreView")
                     .Base<StoreView>()
                     .Field("Cart", &ProductStoreView::Cart);
}

void ProductStoreView::Refresh() {
    ResetView();
    auto* products = ProductManager::Instance.get();
    if (!products) return;
    // Must come before the bar is updated, or the bar would show the previous cart's count and
    // price.
    products->InitCart();
    UpdateCartValue(*products);
}

void ProductStoreView::UpdateCartValue(const ProductManager& products) {
    if (Cart) Cart->UpdateContent(products.GetCartProductsCount(), products.GetCartPrice());
}
