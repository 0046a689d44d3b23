#pragma once
#include <vector>

#include "core/framework/Singleton.h"

class FurnitureData;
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
};
