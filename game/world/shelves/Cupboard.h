#pragma once
#include <vector>

#include "core/catalogue/StorageType.h"
#include "core/interfaces/ISavable.h"
#include "world/furniture/Furniture.h"

class ProductData;
class ShelvesList;

// Furniture with shelves that hold products.
class Cupboard : public Furniture, public ISavable {
public:
    // The cupboard's parts, in hierarchy order.
    std::vector<ShelvesList*> ShelvesParts;

    // Where its products are stored and served.
    virtual StorageType GetStoredType() const { return StorageType::NONE; }
    // Products customers can buy here, part by part (empty filter: any).
    virtual std::vector<ProductData*> GetAvailableProducts(
        const std::vector<ProductData*>& productFilter) const {
        (void)productFilter;
        return {};
    }
    // Takes one item of the product away; false when no shelf holds it.
    virtual bool ConsumeProduct(ProductData* product) {
        (void)product;
        return false;
    }
    // Fills a shelf with items of a product.
    virtual void SpawnOnShelf(ProductData* product, int shelfIndex, int quantity) {
        (void)product;
        (void)shelfIndex;
        (void)quantity;
    }
    void SaveData(bool force) override { (void)force; }
};
