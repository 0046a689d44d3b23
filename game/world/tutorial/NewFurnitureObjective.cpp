/*
 * Completes the step once the store has furniture of an allowed storage kind. SetActive asks the
 * store first and subscribes to placements only when nothing there qualifies; OnPlaced then judges
 * each placed piece, and HandleDone ends the subscription.
 */
#include "world/tutorial/NewFurnitureObjective.h"

#include <algorithm>

#include "core/catalogue/GeneralProduct.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/furniture/FurnitureManager.h"
#include "world/machines/DrinkMachine.h"
#include "world/shelves/Cupboard.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"

namespace {
const auto reg = engine::RegisterComponent<NewFurnitureObjective>("NewFurnitureObjective")
                     .Base<PlayerObjective>()
                     .Field("AllowedFurnitures", &NewFurnitureObjective::AllowedFurnitures);
}

bool NewFurnitureObjective::Allowed(StorageType storage) const {
    return std::find(AllowedFurnitures.begin(), AllowedFurnitures.end(), storage) != AllowedFurnitures.end();
}

void NewFurnitureObjective::SetActive() {
    // Without an environment or a store the check is skipped and the step simply waits for a
    // placement.
    auto* environment = Environment::Instance.get();
    if (Grocella* store = environment ? environment->Store() : nullptr) {
        for (StorageType storage : AllowedFurnitures) {
            if (store->HasFurnitureOfType(storage)) {
                // Returns before subscribing, so listening_ stays false and HandleDone has nothing
                // to remove.
                Complete();
                return;
            }
        }
    }
    FurnitureManager::OnNewFurniturePlaced.Add(this, &NewFurnitureObjective::OnPlaced);
    listening_ = true;
}

void NewFurnitureObjective::HandleDone() {
    if (!listening_) return;
    listening_ = false;
    FurnitureManager::OnNewFurniturePlaced.Remove(this, &NewFurnitureObjective::OnPlaced);
}

void NewFurnitureObjective::OnPlaced(Furniture* furniture, bool) {
    if (!furniture || stepCompleted) return;
    // A drink machine counts by the storage it provides, like the store's own check.
    if (DrinkMachine* machine = furniture->drinkMachine()) {
        // One allowed kind among those the machine provides is enough. A machine with none falls
        // through to the cupboard test below.
        if (std::any_of(machine->providesStorage.begin(), machine->providesStorage.end(),
                        [this](StorageType storage) { return Allowed(storage); })) {
            engine::Log::Info("Step already finished");
            Complete();
            return;
        }
    }
    auto* cupboard = dynamic_cast<Cupboard*>(furniture);
    if (!cupboard) return;
    engine::Log::Info("Analyzing " + furniture->gameObject()->name());
    // A cupboard without product data has no storage kind to compare, so it leaves the step open.
    if (cupboard->productData && Allowed(cupboard->productData->storageType)) {
        engine::Log::Info("Step already finished");
        Complete();
    }
}
