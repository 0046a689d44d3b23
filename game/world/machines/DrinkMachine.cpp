/*
 * Makes a cup, uses up its ingredients and pours a stream into it, driven by the player's actions.
 * PerformAction is the way in: it has MakeCup check the stock, spawn the cup and then consume, and
 * hands the pouring to Pour, which opens or ends a LiquidStream. ProcessAvailableActions trims the
 * action list by the drink preparing mode and by whether a cup stands in the machine's cupboard.
 * Fractions of ingredients used so far live in the furniture record's refillLevel, so they carry
 * over from one cup to the next.
 */
#include "world/machines/DrinkMachine.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "world/capabilities/ActionData.h"
#include "world/capabilities/IOperable.h"
#include "world/checkout/Checkout.h"
#include "world/customers/StoreClient.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurnitureManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/machines/Cup.h"
#include "world/machines/LiquidStream.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"
#include "world/tuning/SettingsManager.h"

static const auto reg = engine::RegisterComponent<DrinkMachine>("DrinkMachine")
                            .Field("origin", &DrinkMachine::origin)
                            .Field("streamPrefab", &DrinkMachine::streamPrefab)
                            .Field("dropPoint", &DrinkMachine::dropPoint)
                            .Field("cupToSpawnId", &DrinkMachine::cupToSpawnId)
                            .Field("providesStorage", &DrinkMachine::providesStorage)
                            .Field("servedDrinkIds", &DrinkMachine::servedDrinkIds)
                            .Field("requiredIngredientIds", &DrinkMachine::requiredIngredientIds)
                            .Field("ingredientsConsumptionSpeed", &DrinkMachine::ingredientsConsumptionSpeed)
                            .Field("MachineSound", &DrinkMachine::MachineSound);

namespace {

Grocella* Store() {
    Environment* environment = Environment::Instance.get();
    return environment ? environment->Store() : nullptr;
}

// Without a settings manager the cup and the pouring stay separate steps.
DRINK_PREPARE_MODE Mode() {
    const SettingsManager* settings = SettingsManager::Instance.get();
    return settings ? settings->drinkPreparingMode : DRINK_PREPARE_MODE::ALL_SEPARATED;
}

void Remove(std::vector<const ActionData*>& actions, std::initializer_list<ActionType> types) {
    std::erase_if(actions, [&](const ActionData* action) {
        return action && std::find(types.begin(), types.end(), action->actionType) != types.end();
    });
}

// Catalogue products for the scene's ids; an unknown id is logged and skipped.
std::vector<ProductData*> Products(const std::vector<int>& ids, const std::string& owner) {
    std::vector<ProductData*> products;
    for (int id : ids) {
        if (ProductData* product = GameCatalogue::Shared().FindProduct(id))
            products.push_back(product);
        else
            engine::Log::Error("DrinkMachine " + owner + ": no product with id " + std::to_string(id));
    }
    return products;
}

}  // namespace

// Resolves the configured ids to catalogue entries. An empty id list leaves the product list as it
// is, and a cup id of 0 means that none is looked up.
void DrinkMachine::Awake() {
    if (!servedDrinkIds.empty()) servedDrinks = Products(servedDrinkIds, objectName());
    if (!requiredIngredientIds.empty()) requiredIngredients = Products(requiredIngredientIds, objectName());
    if (cupToSpawnId != 0 && !cupToSpawn) {
        const GameCatalogue& catalogue = GameCatalogue::Shared();
        cupToSpawn = catalogue.FindProduct(cupToSpawnId);
        // The cup may be a plain product or a piece of equipment; products are searched first.
        if (!cupToSpawn) cupToSpawn = catalogue.FindEquipment(cupToSpawnId);
        if (!cupToSpawn)
            engine::Log::Error("DrinkMachine " + objectName() + ": no cup product " +
                               std::to_string(cupToSpawnId));
    }
}

void DrinkMachine::Start() {
    Cupboard* cupboard = MachineCupboard();
    if (!cupboard) return;
    // Only the first existing shelf gets the price; the loop ends after it.
    for (const auto& shelf : cupboard->Shelves) {
        if (!shelf) continue;
        shelf->ShowPrice(GetOfferedProduct(), true, this);
        break;
    }
}

Cupboard* DrinkMachine::MachineCupboard() {
    return cupboard();
}

ProductClass DrinkMachine::GetOfferedProduct() {
    return servedDrinks.empty() || !servedDrinks.front() ? ProductClass::NONE
                                                         : servedDrinks.front()->productClass;
}

// All or nothing: the served drinks are returned only when every distinct required ingredient is
// stocked, otherwise the list is empty. ProcessAvailableActions reads the empty list as a reason
// to offer no drink actions.
std::vector<ProductData*> DrinkMachine::GetCurrentlyAvailableProducts() {
    std::vector<ProductData*> needed;
    for (ProductData* ingredient : requiredIngredients) {
        // Repeats are dropped so that the count below compares like with like: A, A, B needs two
        // finds, not three.
        if (ingredient && std::find(needed.begin(), needed.end(), ingredient) == needed.end())
            needed.push_back(ingredient);
    }
    Grocella* store = Store();
    const std::vector<ProductData*> stocked =
        store ? store->GetDistinctIngredients({StorageType::SHELF, StorageType::BASKET})
              : std::vector<ProductData*>{};
    const size_t found = static_cast<size_t>(std::count_if(needed.begin(), needed.end(), [&](ProductData* p) {
        return std::find(stocked.begin(), stocked.end(), p) != stocked.end();
    }));
    // With no required ingredients this compares 0 with 0, so the drinks are available.
    if (found == needed.size()) return servedDrinks;
    return {};
}

// Returns the first cup found in shelf order; the product argument plays no part. Null covers both
// a machine without a cupboard and shelves without a cup.
Cup* DrinkMachine::GetCup(ProductData*) {
    Cupboard* cupboard = MachineCupboard();
    if (!cupboard) return nullptr;
    for (const auto& shelf : cupboard->Shelves) {
        if (!shelf) continue;
        for (ShopProduct* item : shelf->Products()) {
            if (Cup* cup = item ? item->GetComponent<Cup>() : nullptr) return cup;
        }
    }
    return nullptr;
}

// The cup is only tested for null; what counts is that the machine's cupboard holds products.
bool DrinkMachine::CupInPlace(Cup* cup) {
    Cupboard* cupboard = MachineCupboard();
    return cupboard && cup && cupboard->HasProducts();
}

void DrinkMachine::PerformAction(ActionType type) {
    switch (type) {
        case ActionType::STAND_GLASS:
        case ActionType::STAND_CUP:
            // The result is ignored, so the station is entered even when no cup could be made.
            EnsureCupIsHere();
            if (Interfaces::IOperable* station = operable()) station->Enter();
            return;
        case ActionType::ACT: {
            if (SoundEngine* sound = SoundEngine::Instance.get()) sound->PlayPlayerEffect(MachineSound);
            // While a new cup waits for its delayed pour, another ACT must not make a second cup
            // or start pouring early.
            if (pourPending) {
                engine::Log::Info("DrinkMachine " + objectName() +
                                  ": pouring starts as soon as the cup stands");
                return;
            }
            // The pour may belong to a DrinkMachine found among the children; this one is the
            // fallback.
            DrinkMachine* pouring = gameObject()->GetComponentInChildren<DrinkMachine>();
            if (!pouring) pouring = this;
            // A running pour stops at once, even when its cup was taken away: stopping makes no new cup.
            if (pouring->isPouring || GetCup()) {
                pouring->Pour();
                return;
            }
            if (!MakeCup()) return;
            pourPending = true;
            // Held as a Ref because the machine may be destroyed during the delay; the callback
            // tests it before pouring.
            engine::Ref<DrinkMachine> target(pouring);
            withIn(kNewCupDelay, [this, target] {
                pourPending = false;
                if (DrinkMachine* machine = target.get()) machine->Pour();
            });
            return;
        }
        default:
            return;
    }
}

// True only when a cup was already there. A cup made by this call still gives false, as does a
// failed attempt.
bool DrinkMachine::EnsureCupIsHere() {
    if (GetCup()) return true;
    MakeCup();
    return false;
}

// Whole units of an ingredient that the next cup will take, worked out as ConsumeIfReached does
// but without changing anything. With a stored 0.75 and a speed of 0.5 the sum 1.25 gives 1; with
// a stored 0.25 it gives 0.
int DrinkMachine::UnitsFor(size_t index) {
    Furniture* piece = furniture();
    // Without a record or speeds each cup takes one unit of each ingredient, matching the plain
    // loop in UseIngredients.
    if (!piece || ingredientsConsumptionSpeed.empty()) return 1;
    if (index >= ingredientsConsumptionSpeed.size()) return 0;
    const std::vector<float>& levels = *piece->refillLevel;
    const float value = index < levels.size() ? levels[index] : 0.0f;
    return static_cast<int>(std::floor(value + ingredientsConsumptionSpeed[index]));
}

bool DrinkMachine::IngredientsInStock() {
    Grocella* store = Store();
    const std::vector<ProductData*> stocked =
        store ? store->GetDistinctIngredients({}) : std::vector<ProductData*>{};
    for (size_t i = 0; i < requiredIngredients.size(); ++i) {
        ProductData* ingredient = requiredIngredients[i];
        // An ingredient that this cup only adds a fraction to may be out of stock without blocking
        // the cup.
        if (UnitsFor(i) <= 0) continue;
        if (!ingredient || std::find(stocked.begin(), stocked.end(), ingredient) == stocked.end())
            return false;
    }
    return true;
}

// The order matters: stock is checked first and ingredients are taken last, so a cup that fails to
// appear costs nothing.
bool DrinkMachine::MakeCup() {
    if (!IngredientsInStock()) {
        engine::Log::Warning("DrinkMachine " + objectName() +
                             ": the ingredients are not in stock; no cup made");
        return false;
    }
    if (!SpawnCup()) return false;
    UseIngredients();
    return true;
}

// Puts the cup on the machine's own shelf when it has a cupboard; otherwise spawns it as furniture
// at the drop point, which must then be set.
bool DrinkMachine::SpawnCup() {
    if (!cupToSpawn) {
        engine::Log::Error("DrinkMachine " + objectName() + ": no cup product to make");
        return false;
    }
    if (Cupboard* cupboard = MachineCupboard()) {
        cupboard->SpawnOnShelf(cupToSpawn, 0, 1);
        // Success is judged by finding a cup afterwards, so a product without a Cup component
        // counts as a failure.
        if (GetCup()) return true;
        engine::Log::Error("DrinkMachine " + objectName() + ": the cup did not appear on the shelf");
        return false;
    }
    FurnitureManager* manager = FurnitureManager::Instance.get();
    if (!manager || !dropPoint) {
        engine::Log::Error("DrinkMachine " + objectName() +
                           ": no drop point or furniture manager for the cup");
        return false;
    }
    Furniture* piece = manager->SpawnProduct(cupToSpawn, dropPoint->position(), glm::quat(1, 0, 0, 0));
    if (!piece) return false;
    if (piece->ShouldBePlacedOnSurface()) piece->TryToPlaceOnSomething();
    return true;
}

// With a furniture record and speeds, usage adds up in fractions and is saved; otherwise one unit
// of each ingredient is taken per cup.
void DrinkMachine::UseIngredients() {
    Furniture* piece = furniture();
    Grocella* store = Store();
    if (piece && !ingredientsConsumptionSpeed.empty()) {
        // A reference, so the changes below land in the record that SaveData is then called for.
        std::vector<float>& levels = *piece->refillLevel;
        // Missing entries start at 0; the loop below indexes one level per speed.
        if (levels.size() < ingredientsConsumptionSpeed.size())
            levels.resize(ingredientsConsumptionSpeed.size());
        for (size_t i = 0; i < ingredientsConsumptionSpeed.size(); ++i)
            ConsumeIfReached(levels[i], static_cast<int>(i), ingredientsConsumptionSpeed[i]);
        piece->SaveData(false);
        return;
    }
    for (ProductData* ingredient : requiredIngredients) {
        if (!store || !store->ConsumeProduct(ingredient, {}))
            engine::Log::Error("DrinkMachine " + objectName() + ": could not take " +
                               (ingredient ? ingredient->GetName() : std::string("an ingredient")));
    }
}

void DrinkMachine::ConsumeIfReached(float& value, int index, float speed) {
    value += speed;
    const int units = static_cast<int>(std::floor(value));
    Grocella* store = Store();
    // A speed without a matching ingredient still advances its level but takes nothing from the
    // store.
    const bool known = index >= 0 && static_cast<size_t>(index) < requiredIngredients.size();
    for (int i = 0; i < units && known; ++i) {
        if (!store || !store->ConsumeProduct(requiredIngredients[static_cast<size_t>(index)], {}))
            engine::Log::Error("DrinkMachine " + objectName() + ": could not take ingredient " +
                               std::to_string(index));
    }
    value = std::fmod(value, 1.0f);
}

// Besides trimming the list, this marks a full cup as ready for pickup, so calling it has an
// effect on the world.
void DrinkMachine::ProcessAvailableActions(std::vector<const ActionData*>& actions) {
    const DRINK_PREPARE_MODE mode = Mode();
    if (mode == DRINK_PREPARE_MODE::ALL_AT_ONCE) {
        InteractionSystem* interaction = InteractionSystem::Instance.get();
        Checkout* checkout = interaction ? interaction->CurrentCheckout() : nullptr;
        // No return here: with a client at the checkout the buttons go, but a full cup must still
        // reach the pickup step below.
        if (checkout && checkout->currentClient)
            Remove(actions, {ActionType::STAND_CUP, ActionType::STAND_GLASS, ActionType::ACT});
    }
    Cup* cup = GetCup();
    const bool inPlace = CupInPlace(cup);
    // A cup already standing keeps its actions even when the ingredients have run out, since they
    // were taken when it was made.
    if (!inPlace && GetCurrentlyAvailableProducts().empty()) {
        Remove(actions, {ActionType::STAND_CUP, ActionType::STAND_GLASS, ActionType::ACT});
        return;
    }
    // In the combined mode ACT stays without a cup, because PerformAction then makes one and pours
    // after a delay.
    if (mode == DRINK_PREPARE_MODE::CUP_AND_POURING_COMBINED || inPlace) {
        if (cup && cup->IsFullEnough()) {
            ShopProduct* item = cup->shopProduct();
            if (Shelf* shelf = item ? item->FindOutShelf() : nullptr)
                item->SetReadyForPickup(true, shelf, false);
        }
        if (mode == DRINK_PREPARE_MODE::ALL_AT_ONCE) Remove(actions, {ActionType::ACT});
        Remove(actions, {ActionType::STAND_CUP, ActionType::STAND_GLASS});
        return;
    }
    // No cup stands yet, so only the standing actions are left and pouring has to wait.
    Remove(actions, {ActionType::ACT});
}

// Only the all-at-once mode pours by itself; the delayed ACT takes the same path as the player's
// own, including making a missing cup.
void DrinkMachine::Enter() {
    if (Mode() != DRINK_PREPARE_MODE::ALL_AT_ONCE) return;
    withIn(kAutoPourDelay, [this] { PerformAction(ActionType::ACT); });
}

// The flag is set before the stream is touched, so that StartPour can take it back when no stream
// can be made.
void DrinkMachine::Pour(bool pour) {
    isPouring = pour;
    if (pour)
        StartPour();
    else
        EndPour();
}

void DrinkMachine::StartPour() {
    // A stream still held is kept, so a repeated start never opens a second one.
    if (currentStream) return;
    LiquidStream* stream = CreateStream();
    if (!stream) {
        isPouring = false;
        return;
    }
    currentStream = stream;
    // The stream's callback holds a Ref, not a bare pointer, so it does nothing once the machine
    // is gone.
    engine::Ref<DrinkMachine> self(this);
    stream->Begin([self] {
        if (DrinkMachine* machine = self.get()) machine->isPouring = false;
    });
}

void DrinkMachine::EndPour() {
    // Ending without a stream is allowed and just clears the reference.
    if (LiquidStream* stream = currentStream.get()) stream->End();
    currentStream = nullptr;
}

LiquidStream* DrinkMachine::CreateStream() {
    engine::GameObject* made = engine::Instantiate(streamPrefab, &transform());
    LiquidStream* stream = made ? made->GetComponent<LiquidStream>() : nullptr;
    if (!stream) {
        engine::Log::Error("DrinkMachine " + objectName() + ": the stream template makes no LiquidStream");
        // The instance is already in the scene, so one without a LiquidStream has to be destroyed
        // or it would stay under the machine.
        if (made) engine::Destroy(made);
        return nullptr;
    }
    // Without an origin the stream starts at the machine's own position.
    made->transform().setPosition(origin ? origin->position() : transform().position());
    // The identity rotation replaces whatever turn the new object had from its template or parent.
    made->transform().setRotation(glm::quat(1, 0, 0, 0));
    return stream;
}
