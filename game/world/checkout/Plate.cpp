#include "world/checkout/Plate.h"

#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"

static const auto reg =
    engine::RegisterComponent<Plate>("Plate").Field("productPositions", &Plate::productPositions);

void Plate::EnsureSpots() {
    if (productPositions.empty())
        productPositions = MyExtensions::FindTransformsWithTag(transform(), PlateSpotTag);
}

engine::Transform* Plate::GetNextFreeSlot(ShopProduct* kind) {
    (void)kind;
    EnsureSpots();
    if (productPositions.empty()) {
        engine::Log::Error("Plate " + objectName() + " has no spots");
        return nullptr;
    }
    index += 2;
    return MyExtensions::IndexAtLooped(productPositions, index).get();
}
