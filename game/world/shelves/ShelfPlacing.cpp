/*
 * Registers the shelf arrangement component and, on waking, fills its spots from tagged transforms
 * under its own. A list already supplied through the registered field is kept with its order.
 */
#include "world/shelves/ShelfPlacing.h"

#include "ExecutionOrder.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

static const auto reg = engine::RegisterComponent<ShelfPlacing>("ShelfPlacing")
                            .Order(ExecutionOrder::LayoutGathering)
                            .Field("placingType", &ShelfPlacing::placingType)
                            .Field("spots", &ShelfPlacing::spots);

void ShelfPlacing::Awake() {
    if (spots.empty()) spots = MyExtensions::FindTransformsWithTag(transform(), SpotTag);
}
