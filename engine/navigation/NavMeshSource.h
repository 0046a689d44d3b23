#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks an object and its children as navigation geometry: their solid colliders are walkable floor, or
// obstacles the agents walk around when walkable is false.
class NavMeshSource : public Component {
public:
    bool walkable = true;
};

}  // namespace engine
