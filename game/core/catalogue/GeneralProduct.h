#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/IBuyable.h"
#include "core/catalogue/StorageType.h"

namespace engine {
class Template;
struct Sprite;
}  // namespace engine

// Base data of every catalogue item delivered in cardboxes. Shared and read-only at run time.
class GeneralProduct : public IBuyable {
public:
    static constexpr const char* baseProductsPath = "_Prefabs/";
    static constexpr const char* baseSpritePath = "_Sprites/";

    // Catalogue id, unique among the items of its kind; key of prices, licences, orders and box records.
    int productId = 0;
    // Template name of the delivery box the item arrives in.
    std::string cardboxPrefab;
    // Resource name of the item's template below "_Prefabs/".
    std::string productPrefabName;
    // Resource name of the item's picture below "_Sprites/".
    std::string spritePathName;
    // Buying price of one unit in dollars.
    float unitPrice = 0.99f;
    // Units in one box.
    int quantity = 1;
    StorageType storageType = StorageType::CABINET;
    // Further places where the item may be stored.
    std::vector<StorageType> otherStorageTypes;
    // Extra arc height when a unit jumps onto a shelf spot.
    float jumpHeight = 0.1f;
    // Kept with the data; nothing reads it.
    int parentProductId = 0;
    // Cache of the loaded template.
    mutable const engine::Template* loadedPrefab = nullptr;
    // Cache of the loaded picture.
    mutable std::shared_ptr<engine::Sprite> productSprite;

    float GetPrice() const override { return unitPrice; }
    virtual int AmountInBox() const { return quantity; }
    virtual bool IsUnlocked() const { return true; }
    // The localization key of the item's name.
    virtual std::string NameKey() const = 0;
    std::string GetName() const override;

    // Price of one delivery box.
    float GetBoxPrice() const { return unitPrice * static_cast<float>(AmountInBox()); }
    bool ProvidesStorageType(StorageType type) const;
    // Localized "STORAGE_" + storage type name.
    std::string StorageTypeName() const;

    // The item's template ("_Prefabs/" + name, kept as prefabs/<name>.json), loaded once; none (logged on
    // every request) when it is missing.
    const engine::Template* ProductPrefab() const;

    // The item's picture ("_Sprites/" + name, kept as sprites/<name>.png), cached once loaded; none while it
    // is missing, tried again at the next request.
    std::shared_ptr<engine::Sprite> ProductSprite() const;

    int ProductId() const { return productId; }
    int ParentProductId() const { return parentProductId; }
    const std::string& CardboxPrefab() const { return cardboxPrefab; }
    StorageType GetStorageType() const { return storageType; }
    float JumpHeight() const { return jumpHeight; }
};
