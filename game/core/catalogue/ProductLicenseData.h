#pragma once
#include <string>
#include <vector>

#include "core/catalogue/GeneralProduct.h"

class ProductData;

// A trade contract that lets the store sell a group of products once bought with dollars. Its unit price is
// the licence's price and its id is the value stored among the bought licences.
class ProductLicenseData : public GeneralProduct {
public:
    // Stored (0-based) store level needed to buy it.
    int requiredStoreLevel = 2;
    // The products it unlocks (owned by the catalogue).
    std::vector<ProductData*> licensedProducts;

    bool IsUnlocked() const override;
    // Stores the licence as bought (file written).
    void SetUnlocked() const;
    bool HasRequiredStoreLevel() const;
    std::string NameKey() const override { return "UI_CONTRACT"; }

    int LicenseId() const { return productId; }
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    const std::vector<ProductData*>& LicensedProducts() const { return licensedProducts; }
};
