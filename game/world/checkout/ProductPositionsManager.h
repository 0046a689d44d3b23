#pragma once
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"

class Plate;
class ShopProduct;
namespace engine {
class Transform;
}

// The checkout counter's spots: picks a free place for each product put down, far from the player's view
// and away from occupied neighbours, with one plate per customer for cabinet products and a saucer under
// coffee.
class ProductPositionsManager : public Singleton<ProductPositionsManager> {
public:
    static constexpr const char* FreeTag = "Spot";
    static constexpr const char* OccupiedTag = "Occupied";
    // What one occupied neighbour (or each object lying on a spot) costs.
    static constexpr int OccupiedRank = 1000;

    // The counter's spots, siblings in this order; gathered before the first frame.
    std::vector<engine::Ref<engine::Transform>> productPositions;
    // The plate made for cabinet products.
    engine::TemplateRef platePrefab;
    // The saucer put under a coffee.
    engine::TemplateRef saucerPrefab;
    // The plate on the counter for the current customer.
    engine::Ref<Plate> plate;

    void Start() override;

    // The spot the product goes to; none (logged) when the counter has no spots.
    engine::Transform* GetNextFreeSlot(ShopProduct* product);
    // Frees every spot and forgets the plate; called when a new customer is served.
    void CleanUp();

    // The best spot of the neighbourhood rule (start, num), tagged "Occupied"; none when the list is empty.
    static engine::Transform* PickUpFreeSpot(
        const std::vector<engine::Ref<engine::Transform>>& productPositions, int start, int num);
    // 1000 per object lying on the spot; an occupied empty spot 1000; a free empty spot 0.
    static int Rank(const engine::Transform* spot);

private:
    void GatherSpots();
    void EnsurePlate();
};
