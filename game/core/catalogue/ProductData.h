#pragma once
#include <string>
#include <vector>

#include "core/catalogue/GeneralProduct.h"
#include "core/catalogue/ProductCategory.h"
#include "core/catalogue/ProductClass.h"
#include "core/catalogue/ShelfPlacingType.h"

class ProductLicenseData;

// A product sold in the store. The player's store price lives in the save.
class ProductData : public GeneralProduct {
public:
    ProductClass productClass = ProductClass::NONE;
    // Shelf layouts the product can be placed in.
    std::vector<ShelfPlacingType> shelfPlacingType;
    // Reference price in dollars.
    float marketPrice = 2.99f;
    // Store prices above this factor times the market price cost premium currency.
    float premiumPriceFactor = 1.01f;
    ProductCategory productCategory = ProductCategory::NONE;
    // Highest store price as a factor of the market price.
    float maxPriceFactor = 1.5f;
    // Customers buy only below this factor times the market price.
    float affordableFactor = 2.0f;
    // The licence that sells it; linked at run time, empty when no licence holds it.
    ProductLicenseData* productLicense = nullptr;

    bool IsUnlocked() const override;
    std::string NameKey() const override { return EnumKey("PRODUCT_", productClass); }
    std::string ProductClassName() const { return GetName(); }

    // The stored store price, or the unit price when none is set (a stored 0); writing stores it at once.
    float MyStorePrice() const;
    void SetMyStorePrice(float price) const;
    // Customers accept the current store price.
    bool HasAvailablePrice() const;
    // Grows as the store price falls below the market price.
    float GetProductBuyWeight() const;
    // Localized "HINT_PLACE_ON_THE_" + storage type name, shown on the product's cardbox.
    std::string GetDestinationLabel() const;

    ProductClass Product() const { return productClass; }
    ProductCategory Category() const { return productCategory; }
    float MarketPrice() const { return marketPrice; }
    float PremiumPriceFactor() const { return premiumPriceFactor; }
    float MaxPriceFactor() const { return maxPriceFactor; }
    const std::vector<::ShelfPlacingType>& ShelfPlacingTypes() const { return shelfPlacingType; }
    ProductLicenseData* ProductLicense() const { return productLicense; }
    void SetProductLicense(ProductLicenseData* license) { productLicense = license; }
};
