#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/services/StoreItemType.h"

// A consumable tool sold on the items tab; each purchase adds uses.
class StoreItemData {
public:
    StoreItemType ItemType = StoreItemType::Mop;
    std::string NameLocalizationKey;
    int PriceMoney = 0;  // dollars
    int UsesToAddOnPurchase = 10;

    bool CanAfford() const;
    // Takes the price when it can be paid; nothing otherwise.
    void ConsumePriceMoney() const;

    // The game's item assets from "data/StoreItems.json", read once; bad entries are logged and left out.
    static const std::vector<StoreItemData*>& Shipped();
    static std::vector<std::unique_ptr<StoreItemData>> Parse(const std::string& text);
};
