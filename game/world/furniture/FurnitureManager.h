#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "core/catalogue/StorageType.h"

#include "core/framework/Singleton.h"

class FurnitureData;
class CardboxGeneral;
class GeneralProduct;

// Stand-in for the furniture manager until placing furniture is built: its two catalogue lists, taken from
// the shipped catalogue when the scene gives none.
class FurnitureManager : public Singleton<FurnitureManager> {
public:
    std::vector<FurnitureData*> furniture;
    // Machines and other equipment.
    std::vector<GeneralProduct*> equipment;

    void Awake() override;
    // The first furniture or equipment entry with the catalogue id; none when there is none.
    GeneralProduct* GetFurnitureDataById(int id) const;
    // The first furniture entry (from the end when reverse) that stores that kind; none when none does.
    FurnitureData* GetFurnitureByType(StorageType storageType, bool reverse) const;
    // Brings a piece out of its box for placing (logged until placing furniture is built).
    void SpawnProductForPlacement(GeneralProduct* product, const glm::vec3& position, CardboxGeneral* box);
};
