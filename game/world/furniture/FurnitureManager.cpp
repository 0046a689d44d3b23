#include "world/furniture/FurnitureManager.h"

#include "ExecutionOrder.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/GameCatalogue.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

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
FurnitureData* FurnitureManager::GetFurnitureByType(StorageType storageType, bool reverse) const {
    if (reverse) {
        for (auto it = furniture.rbegin(); it != furniture.rend(); ++it) {
            if (*it && (*it)->storageType == storageType) return *it;
        }
        return nullptr;
    }
    for (FurnitureData* entry : furniture) {
        if (entry && entry->storageType == storageType) return entry;
    }
    return nullptr;
}

void FurnitureManager::SpawnProductForPlacement(GeneralProduct* product, const glm::vec3& position,
                                                CardboxGeneral* box) {
    (void)position;
    (void)box;
    engine::Log::Info("FurnitureManager: placing " + (product ? product->GetName() : std::string("nothing")) +
                      " is not built yet");
}
