#pragma once
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class MeshFilter;

// Draws the mesh of the mesh filter on the same object, one material per sub-mesh.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}
    Bounds bounds() const override;
    MeshFilter* filter() const;
    // The filter's shared mesh, or null.
    Mesh* mesh() const;

    // Where the mesh is drawn: its world matrix and world bounds, worked out again only when this transform,
    // one of its parents or the mesh's bounds have changed since the last call.
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        Bounds bounds;
    };
    const WorldPose& worldPose(const Mesh& drawn) const;

private:
    mutable Ref<MeshFilter> filter_;  // found on first use, looked up again once it is gone
    mutable WorldPose pose_;
    mutable Bounds posedMeshBounds_;  // the mesh's own bounds pose_.bounds was made from
    mutable uint64_t posedStamp_ = 0;
    mutable bool posed_ = false;
};

}  // namespace engine
