#pragma once
#include <vector>

#include "core/catalogue/StorageType.h"
#include "core/sound/ClipType.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "world/CoffeeBaseBehaviour.h"
#include "world/capabilities/IActable.h"
#include "world/capabilities/IOperableActionProvider.h"
#include "world/capabilities/IOperableEnter.h"
#include "world/capabilities/IOperableProductProvider.h"
#include "world/capabilities/IProductProvider.h"

class Cup;
class Cupboard;
class GeneralProduct;
class LiquidStream;
class ProductData;
namespace engine {
class Transform;
}

// A machine that makes drinks into cups: it stands a cup (using up the ingredients of one drink), pours a
// stream into it and readies the full cup for the customer. It offers its drinks only while the store's
// shelves and baskets hold all of their ingredients.
class DrinkMachine : public CoffeeBaseBehaviour,
                     public Interfaces::IActable,
                     public Interfaces::IOperableActionProvider,
                     public Interfaces::IOperableProductProvider,
                     public Interfaces::IOperableEnter,
                     public Interfaces::IProductProvider {
public:
    // Seconds after entering before the machine pours by itself (all-at-once preparation).
    static constexpr float kAutoPourDelay = 0.25f;
    // Seconds a new cup is given to appear before pouring starts.
    static constexpr float kNewCupDelay = 0.5f;

    // Where the stream starts.
    engine::Ref<engine::Transform> origin;
    engine::TemplateRef streamPrefab;
    // A stream runs or was asked to run.
    bool isPouring = false;
    engine::Ref<LiquidStream> currentStream;
    // Where a new cup goes when the machine is on no cupboard.
    engine::Ref<engine::Transform> dropPoint;
    // The cup made for each drink (catalogue id in the scene: cupToSpawnId).
    GeneralProduct* cupToSpawn = nullptr;
    int cupToSpawnId = 0;
    // The storage kinds the machine counts as.
    std::vector<StorageType> providesStorage;
    // The drinks it makes; the first is the product it offers and prices (ids in the scene).
    std::vector<ProductData*> servedDrinks;
    std::vector<int> servedDrinkIds;
    // The ingredients of each drink (ids in the scene).
    std::vector<ProductData*> requiredIngredients;
    std::vector<int> requiredIngredientIds;
    // For a machine that is itself a furniture piece: the part of one unit of each ingredient used per cup.
    std::vector<float> ingredientsConsumptionSpeed;
    PlayerEffect MachineSound = PlayerEffect::COFFEE_BREW;

    void Awake() override;
    void Start() override;

    void PerformAction(ActionType type) override;
    void ProcessAvailableActions(std::vector<const ActionData*>& actions) override;
    // The served drinks while every ingredient is on a shelf or in a basket; otherwise none.
    std::vector<ProductData*> GetCurrentlyAvailableProducts() override;
    void Enter() override;
    ProductClass GetOfferedProduct() override;

    // Any cup on the machine's cupboard; none when the machine is on no cupboard.
    Cup* GetCup(ProductData* desiredProduct = nullptr);
    bool CupInPlace(Cup* cup);
    bool SetInPlace(Cup* cup) { return cup != nullptr; }
    // True when a cup stands ready; otherwise makes one (when the ingredients are there) and answers false.
    bool EnsureCupIsHere();
    void Pour(bool pour);
    void Pour() { Pour(!isPouring); }
    void StartPour();
    void EndPour();
    LiquidStream* CreateStream();
    // Adds speed to the running fraction value and takes the ingredient at index once per whole unit reached.
    void ConsumeIfReached(float& value, int index, float speed);
    // Every ingredient the next cup uses is in the store.
    bool IngredientsInStock();

private:
    // A pour waits for a cup just made.
    bool pourPending = false;
    Cupboard* MachineCupboard();
    // Makes one cup, taking its ingredients only once it stands; false (nothing taken) when it cannot.
    bool MakeCup();
    bool SpawnCup();
    void UseIngredients();
    // Units of the ingredient at index the next cup takes.
    int UnitsFor(size_t index);
};
