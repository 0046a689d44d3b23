#pragma once
#include <glm/vec3.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// Projects its material along its forward axis onto the surface below it (floor marks): drawn as a quad of
// size.x by size.y on the first surface, size.z deep, with the material's colour and fadeFactor as opacity.
class DecalProjector : public Renderer {
public:
    DecalProjector() : Renderer(RendererKind::Decal) {}
    glm::vec3 size{1.0f, 1.0f, 1.0f};
    float fadeFactor = 1.0f;
    // Offset of the drawn quad from the object along forward: the projection depth's far face by default.
    glm::vec3 pivot{0.0f, 0.0f, 0.5f};

    Bounds bounds() const override;
};

}  // namespace engine
