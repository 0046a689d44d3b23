#pragma once
#include "ui/shop/CartControll.h"
#include "ui/shop/StoreView.h"

class ProductManager;

// The catalogue grid whose entries fill the shop's cart, with the cart bar.
class ProductStoreView : public StoreView {
public:
    engine::Ref<CartControll> Cart;

    // Back to the top with a new empty cart shown on the bar.
    void Refresh() override;
    // The bar shows the boxes and price of the product manager's cart.
    void UpdateCartValue(const ProductManager& products);
};
