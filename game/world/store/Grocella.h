#pragma once
#include <functional>
#include <vector>

#include "core/catalogue/StorageType.h"
#include "core/interfaces/IOnOffStateable.h"
#include "core/interfaces/ISavable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "glm/vec3.hpp"
#include "world/CoffeeBaseBehaviour.h"

class Checkout;
class Cupboard;
class Furniture;
class OpenShop;
class ProductData;
class SectionData;
class ShelvesList;
namespace engine {
class Transform;
}

// The store itself: registers its cupboards, checkouts and drink machines, holds the open flag, moves the
// enlargement wall with the bought sections, rebuilds the customers' walkable surface and answers the store
// queries of customers, machines, the tutorial and the loaders.
class Grocella : public CoffeeBaseBehaviour, public ISavable, public Interfaces::IOnOffStateable {
public:
    engine::Ref<engine::Transform> CupboardsParent;
    engine::Ref<engine::Transform> CheckoutsParent;
    // Parent of the drink machines.
    engine::Ref<engine::Transform> OperableParent;
    // Parent of all other furniture.
    engine::Ref<engine::Transform> OthersParent;
    engine::Ref<engine::Transform> MovableWall;
    // Where the wall stands with no section bought.
    engine::Ref<engine::Transform> BaseWallPos;
    // Where the wall stands with one section bought.
    engine::Ref<engine::Transform> NextMovePos;
    // The door sign.
    engine::Ref<OpenShop> OpenBadge;
    // Every store section in shop order; the shipped sections when the scene gives none.
    std::vector<SectionData*> AllSections;

    // The registered pieces, as handles: one destroyed elsewhere reads empty and every query skips it.
    std::vector<engine::Ref<Checkout>> checkouts;
    std::vector<engine::Ref<Cupboard>> cupboards;
    // Furniture pieces that carry a drink machine.
    std::vector<engine::Ref<Furniture>> drinkMachines;
    // Open for customers.
    bool opened = false;
    // Times the walkable surface was rebuilt.
    int navMeshBuilds = 0;

    // Raised when a section's wall move starts.
    engine::Event<> OnNewSectionBought;

    void Awake() override;
    void OnDestroy() override;

    void SetOpen(bool fl);
    bool IsOn() const override { return opened; }
    void Close();
    void SaveData(bool force) override;
    void AddNewFurnitureIfNeeded(Furniture* furniture);
    void RemoveIfNeeded(Furniture* furniture);
    // The checkouts still alive, for the length of a call.
    std::vector<Checkout*> GetCheckouts() const;
    // Moves the wall for the bought sections, at once or over a second followed by a rebuild.
    void UpdateSize(bool immediate, bool updateNavMesh);
    void UpdateNavmesh();
    void SpawnTestProducts(ProductData* pd);

    std::vector<ShelvesList*> GetFullCupboardParts(bool selfServiced,
                                                   const std::vector<ProductData*>& productsFilter) const;
    std::vector<ProductData*> GetDistinctProducts(const std::vector<StorageType>& whereToLookFor) const;
    std::vector<ProductData*> GetDistinctIngredients(const std::vector<StorageType>& whereToLookFor) const;
    bool ConsumeProduct(ProductData* product, const std::vector<StorageType>& whereToLookFor);
    bool HasFurnitureOfType(StorageType storage) const;
    bool HasAnyAssortment(const std::vector<StorageType>& types) const;
    // The checkout with the shortest queue; none when there is none or that queue is full.
    Checkout* GetBestCheckout(const glm::vec3& position) const;
    engine::Transform* PickUpRandomSpotToLookAround() const;
    // The piece f stands on, or none.
    Furniture* FindParentFurnitureOf(const Furniture* f) const;
    Furniture* FindFurnitureByStaticId(int id) const;
    // The first active piece under the store's furniture parents that matches.
    Furniture* FindFurnitureById(const std::function<bool(const Furniture&)>& match) const;

private:
    void OnDataLoaded();
    // Cupboards whose stored type passes the filter: the store's, then those of drink machines.
    std::vector<Cupboard*> IngredientCupboards(const std::vector<StorageType>& whereToLookFor) const;
};
