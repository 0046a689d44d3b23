#pragma once
#include <memory>
#include <vector>

class CartEntry;
class GeneralProduct;

// The shop computer's cart: at most one line per catalogue item, in the order the items were first added.
class StoreCart {
public:
    // Lines beyond this many are refused.
    static constexpr size_t kMaxLines = 256;

    std::vector<std::shared_ptr<CartEntry>> entries;

    // Adds boxes of an item: to its line, or as a new line.
    void AddToCart(GeneralProduct* pr, int amount);
    // The line that holds this very item, or none.
    CartEntry* FindEntry(const GeneralProduct* pr) const;
    // Sum of the lines' prices.
    float GetPrice() const;
    // Sum of the lines' boxes.
    int GetProductsCount() const;
    // Lines of 0 boxes are dropped, the rest become pending orders, the cart is emptied and the count of
    // placed orders rises (file written). An empty cart places nothing.
    void ConfirmNewOrders();
};
