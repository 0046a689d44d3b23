#pragma once
#include <string>

#include "world/CoffeeBaseBehaviour.h"

class GeneralProduct;

// A piece of furniture or equipment placed in the store.
class Furniture : public CoffeeBaseBehaviour {
public:
    // Save slot; -1 = never saved.
    int saveSlotId = -1;
    // Identity of a piece built into the scene (negative, not -1).
    int staticProductId = 0;
    // The parent piece's save slot or static id; -1 = none.
    int parentFurnitureIndex = -1;
    // The catalogue entry; none for scene pieces.
    GeneralProduct* productData = nullptr;
    std::string UUID;
    // The UUID of the piece it stands on.
    std::string parentUUID;
};
