#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"

class ShopProduct;
namespace engine {
class Transform;
}

// The serving plate the counter puts under cabinet products: hands out its own spots in turn and removes
// itself once everything lying on it is gone.
class Plate : public CoffeeBaseBehaviour {
public:
    static constexpr const char* PlateSpotTag = "PlateSpot";
    // Wait after the plate empties before it shrinks away, and the shrink time.
    static constexpr float kRemoveDelay = 0.025f;
    static constexpr float kShrinkTime = 0.25f;

    // The plate's spots; gathered on first use when empty.
    std::vector<engine::Ref<engine::Transform>> productPositions;
    // Advances by 2 for each spot handed out.
    int index = 0;
    // Objects lying on the spots at the previous physics step.
    int previousChildrenCount = 0;

    // The spot at index + 2 (modulo the spot count); the product is not looked at. None without spots.
    engine::Transform* GetNextFreeSlot(ShopProduct* kind);
    // Gathers the transforms tagged "PlateSpot" when no spots are known.
    void EnsureSpots();
    // Starts the removal once the last object has left the spots.
    void FixedUpdate() override;
};
