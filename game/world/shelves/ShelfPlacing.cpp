#include "world/shelves/ShelfPlacing.h"

#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "world/shelves/LayoutOrder.h"

static const auto reg = engine::RegisterComponent<ShelfPlacing>("ShelfPlacing")
                            .Order(LayoutOrder::Gathering)
                            .Field("placingType", &ShelfPlacing::placingType)
                            .Field("spots", &ShelfPlacing::spots);

void ShelfPlacing::Awake() {
    if (spots.empty()) spots = MyExtensions::FindTransformsWithTag(transform(), SpotTag);
}
