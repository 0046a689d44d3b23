#pragma once
#include <map>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Transform;
}
class Grocella;
class PriceLabel;
class ProductData;

// Stand-in for the environment until delivery and the store's world are built: holds the store object,
// answers whether products remain to be sold, and counts its saves.
class Environment : public Singleton<Environment>, public ISavable {
public:
    // The store object.
    engine::Ref<Grocella> grocella;
    // Parent of delivered and thrown boxes and objects.
    engine::Ref<engine::Transform> CardboxSpawner;
    // What AreMoreProductsToCheckout answers.
    bool moreProductsToCheckout = false;
    int saves = 0;
    // Whether the price tags' colliders are on (they are off while something is held).
    bool priceCollidersOn = true;
    // The price-tag template.
    engine::TemplateRef PricePrefab{"prefabs/Stations/PriceTag.json"};
    // The price tags of each product.
    std::map<ProductData*, std::vector<engine::Ref<PriceLabel>>> priceLabels;

    // The store object, found in the scene when not set.
    Grocella* Store();
    bool AreMoreProductsToCheckout() const { return moreProductsToCheckout; }
    void SaveData(bool force) override;
    // Switches the colliders of every price tag on or off.
    void TurnPriceColliders(bool flag);
    // A new price tag from PricePrefab under parent; none (logged) when the template is missing.
    PriceLabel* CreatePrice(engine::Transform* parent);
    void AddPriceLabel(ProductData* product, PriceLabel* label);
    // Removes the label from the product's list; nothing when the list does not hold it.
    void RemovePriceLabel(ProductData* product, PriceLabel* label);
};
