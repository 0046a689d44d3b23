/*
 * Finds the mesh to draw through the filter on the same object and caches its world matrix and
 * bounds, so repeated bounds() calls cost little while nothing moves.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

static const auto reg = RegisterComponent<MeshRenderer>("MeshRenderer").Base<Renderer>();

MeshFilter* MeshRenderer::filter() const {
    MeshFilter* found = filter_.get();
    // A filter waiting to be destroyed counts as gone, so a replacement on the object is picked up
    // at once.
    if (found && !found->destroyPending()) return found;
    found = gameObject()->GetComponent<MeshFilter>();
    filter_ = found;
    return found;
}

Mesh* MeshRenderer::mesh() const {
    MeshFilter* meshFilter = filter();
    return meshFilter ? meshFilter->sharedMesh_.get() : nullptr;
}

const MeshRenderer::WorldPose& MeshRenderer::worldPose(const Mesh& drawn) const {
    const Transform& own = transform();
    const uint64_t stamp = own.worldPoseStamp();
    const Bounds& local = drawn.bounds();
    if (!posed_ || posedStamp_ != stamp) {
        pose_.matrix = own.localToWorldMatrix();
        posedStamp_ = stamp;
        // A new matrix makes the old world bounds stale; clearing posed_ forces the next block to
        // run even when the mesh's own bounds are unchanged.
        posed_ = false;
    }
    if (!posed_ || posedMeshBounds_.center != local.center || posedMeshBounds_.extents != local.extents) {
        pose_.bounds = local.Transformed(pose_.matrix);
        posedMeshBounds_ = local;
        posed_ = true;
    }
    return pose_;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* drawn = mesh();
    if (!drawn) return Renderer::bounds();
    return worldPose(*drawn).bounds;
}

}  // namespace engine
