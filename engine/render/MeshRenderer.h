#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

// Draws the mesh of the mesh filter on the same object, one material per sub-mesh.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    MeshFilter* filter() const;
};

}  // namespace engine
