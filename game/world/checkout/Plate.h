#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"

class ShopProduct;
namespace engine {
class Transform;
}

// The serving plate the counter puts under cabinet products: hands out its own spots in turn.
class Plate : public CoffeeBaseBehaviour {
public:
    static constexpr const char* PlateSpotTag = "PlateSpot";

    // The plate's spots; gathered on first use when empty.
    std::vector<engine::Ref<engine::Transform>> productPositions;
    // Advances by 2 for each spot handed out.
    int index = 0;

    // The spot at index + 2 (modulo the spot count); the product is not looked at. None without spots.
    engine::Transform* GetNextFreeSlot(ShopProduct* kind);
    // Gathers the transforms tagged "PlateSpot" when no spots are known.
    void EnsureSpots();
};
