#include "world/furniture/FurnitureManager.h"

#include "ExecutionOrder.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/GameCatalogue.h"
#include "engine/core/ComponentType.h"

static const auto reg =
    engine::RegisterComponent<FurnitureManager>("FurnitureManager").Order(ExecutionOrder::FurnitureManager);

void FurnitureManager::Awake() {
    Singleton<FurnitureManager>::Awake();
    const GameCatalogue& catalogue = GameCatalogue::Shared();
    if (furniture.empty()) furniture = catalogue.Furniture();
    if (equipment.empty()) {
        for (EquipmentData* item : catalogue.Equipment()) equipment.push_back(item);
    }
}

GeneralProduct* FurnitureManager::GetFurnitureDataById(int id) const {
    for (FurnitureData* entry : furniture) {
        if (entry && entry->productId == id) return entry;
    }
    for (GeneralProduct* entry : equipment) {
        if (entry && entry->productId == id) return entry;
    }
    return nullptr;
}
