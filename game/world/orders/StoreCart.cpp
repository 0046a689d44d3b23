/*
 * Gathers order lines, totals their price and boxes, and on confirmation hands them to
 * OrdersManager. AddToCart merges by item through FindEntry, which is what keeps one line per
 * item. The lines are shared pointers, so they live on in the pending orders after the cart is
 * emptied.
 */
#include "world/orders/StoreCart.h"

#include <algorithm>

#include "core/catalogue/GeneralProduct.h"
#include "core/save/DataSaver.h"
#include "engine/core/Log.h"
#include "world/orders/CartEntry.h"
#include "world/orders/OrdersManager.h"

void StoreCart::AddToCart(GeneralProduct* pr, int amount) {
    if (!pr) {
        engine::Log::Error("StoreCart: no item to add");
        return;
    }
    if (CartEntry* entry = FindEntry(pr)) {
        entry->Increase(amount);
        return;
    }
    // Reached only for a new item, so a full cart still takes more boxes of an item it already
    // holds.
    if (entries.size() >= kMaxLines) {
        engine::Log::Error("StoreCart: the cart is full; the item is not added");
        return;
    }
    entries.push_back(std::make_shared<CartEntry>(pr, amount));
}

CartEntry* StoreCart::FindEntry(const GeneralProduct* pr) const {
    for (const auto& entry : entries) {
        if (entry->product == pr) return entry.get();
    }
    return nullptr;
}

float StoreCart::GetPrice() const {
    float price = 0;
    for (const auto& entry : entries) price += entry->GetPrice();
    return price;
}

int StoreCart::GetProductsCount() const {
    int count = 0;
    for (const auto& entry : entries) count += entry->amount;
    return count;
}

void StoreCart::ConfirmNewOrders() {
    std::erase_if(entries, [](const std::shared_ptr<CartEntry>& entry) { return entry->amount <= 0; });
    if (entries.empty()) return;
    if (auto* orders = OrdersManager::Instance.get())
        orders->AddOrders(entries);
    else
        engine::Log::Error("StoreCart: no orders manager; the cart is not delivered");
    entries.clear();
    // Raised after AddOrders, so a cart's delays are drawn from the count of the carts before it.
    if (auto* saver = DataSaver::Instance.get()) saver->IncreaseOrders(1);
}
