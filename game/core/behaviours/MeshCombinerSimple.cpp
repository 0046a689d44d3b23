/*
 * Gathers each usable source mesh with its world matrix and hands the merged result to the target
 * filter; a missing target stops the run, a missing source only drops that part.
 */
#include "core/behaviours/MeshCombinerSimple.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

static const auto reg = engine::RegisterComponent<MeshCombinerSimple>("MeshCombinerSimple")
                            .Field("sourceMeshFilters", &MeshCombinerSimple::sourceMeshFilters)
                            .Field("targetMeshFilter", &MeshCombinerSimple::targetMeshFilter);

void MeshCombinerSimple::CombineMeshes() {
    if (!targetMeshFilter) {
        engine::Log::Error("MeshCombinerSimple on '" + objectName() + "' has no target mesh filter");
        return;
    }
    std::vector<engine::CombineInstance> parts;
    for (const auto& source : sourceMeshFilters) {
        if (!source || !source->sharedMesh()) {
            engine::Log::Error("MeshCombinerSimple on '" + objectName() + "': a source has no mesh; skipped");
            continue;
        }
        // The world matrix keeps each piece where it stands in the scene: an unrotated, unscaled
        // source at x = 3 contributes vertices shifted by 3.
        parts.push_back({source->sharedMesh(), source->transform().localToWorldMatrix()});
    }
    auto combined = engine::Mesh::Combine(parts, true);
    targetMeshFilter->setMesh(combined);
    targetMeshFilter->setSharedMesh(combined);
}
