/*
 * Collects the transforms tagged ShelfPlacing::SpotTag from under the layout's parent, makes them
 * children of the layout, then turns and shifts each one.
 */
#include "world/shelves/LayoutBySpots.h"

#include "ExecutionOrder.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "world/shelves/ShelfPlacing.h"

static const auto reg = engine::RegisterComponent<LayoutBySpots>("LayoutBySpots")
                            .Order(ExecutionOrder::LayoutBuilding)
                            .Field("randomizeBy", &LayoutBySpots::randomizeBy)
                            .Field("rotateBy", &LayoutBySpots::rotateBy)
                            .Field("translateBy", &LayoutBySpots::translateBy)
                            .Field("spotsBuilt", &LayoutBySpots::spotsBuilt);

void LayoutBySpots::Awake() {
    if (spotsBuilt) return;
    spotsBuilt = true;
    engine::Transform* parent = transform().parent();
    if (!parent) {
        engine::Log::Warning("LayoutBySpots on " + objectName() + " has no parent to take spots from");
        return;
    }
    for (const auto& spot : MyExtensions::FindTransformsWithTag(*parent, ShelfPlacing::SpotTag)) {
        // The search starts at the parent, so it can come across the layout itself, which cannot
        // become its own child.
        if (spot.get() == &transform()) continue;
        // World placement is kept, so each spot is adjusted from where it was put by hand. Turning
        // before moving makes the offset follow the turned axes.
        spot->SetParent(&transform(), true);
        spot->Rotate(rotateBy, engine::Transform::Space::Self);
        spot->Translate(translateBy + randomizeBy * engine::Random::Value(), engine::Transform::Space::Self);
    }
}
