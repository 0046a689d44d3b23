#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"

// Designer tool: merges the source meshes, placed in the world, into one mesh on the target filter.
class MeshCombinerSimple : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshFilter>> sourceMeshFilters;
    engine::Ref<engine::MeshFilter> targetMeshFilter;

    void CombineMeshes();
};
