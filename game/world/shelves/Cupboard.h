#pragma once
#include <vector>

#include "core/catalogue/StorageType.h"
#include "core/interfaces/ISavable.h"
#include "engine/core/AliveTargets.h"
#include "engine/core/Ref.h"
#include "world/capabilities/IOperableActionProvider.h"
#include "world/capabilities/IOperableLeave.h"
#include "world/capabilities/IOperableProductProvider.h"
#include "world/furniture/Furniture.h"

class GeneralProduct;
class ProductData;
class Shelf;
class ShelvesList;
class ShopProduct;

// A furniture piece that holds products on shelves, in one or more parts a customer stands in front of.
class Cupboard : public Furniture,
                 public ISavable,
                 public Interfaces::IOperableProductProvider,
                 public Interfaces::IOperableActionProvider,
                 public Interfaces::IOperableLeave {
public:
    // Every shelf of every part, parts in order; the index is the shelf index stored in the save.
    std::vector<engine::Ref<Shelf>> Shelves;
    // The parts among the cupboard's descendants, in hierarchy order; a destroyed part reads as none.
    std::vector<engine::Ref<ShelvesList>> ShelvesParts;
    // The storage offered; NONE: the storage of the cupboard's catalogue entry.
    StorageType providesStorage = StorageType::NONE;

    void Awake() override;

    // The parts still alive, in order.
    std::vector<ShelvesList*> Parts() const { return engine::AliveTargets(ShelvesParts); }
    virtual StorageType GetStoredType() const;
    // The first item met walking the parts, their shelves and each stack from the top.
    ShopProduct* GetFirstProduct() const;
    // Fills the shelf at shelfIndex with up to quantity items of the product.
    virtual void SpawnOnShelf(GeneralProduct* product, int shelfIndex, int quantity);
    // Restores a saved shelf: the product by id, count items onto the shelf at shelfIndex.
    void AddProducts(int productId, int count, int shelfIndex);
    // A restored cupboard gets its saved shelf contents back, entry by entry.
    void RestoreContents(const FurnitureRecord& record) override;
    // Products customers can buy here, part by part (empty filter: any; duplicates kept).
    virtual std::vector<ProductData*> GetAvailableProducts(
        const std::vector<ProductData*>& productFilter) const;
    std::vector<ProductData*> GetCurrentlyAvailableProducts() override;
    bool HasProducts() const;
    // Takes one item of the product away (it shrinks and goes); false when no shelf holds it.
    virtual bool ConsumeProduct(ProductData* product);
    void SaveData(bool force) override;
    void NotifyChanged(bool forceSave) { SaveData(forceSave); }
    // Readies, for the customer at the current checkout, one item of each counter product it waits for.
    void ProcessAvailableActions(std::vector<const ActionData*>& actions) override;
    void Leave() override;

private:
    void GatherShelves();
};
