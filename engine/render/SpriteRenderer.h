#pragma once
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

// A sprite on a quad in the object's xy plane; sliced sprites keep their borders when stretched to size.
// Sprites draw after opaque geometry, in sortingOrder then distance.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1.0f};  // used when sliced

    // Size in local units: the sprite's own size, or `size` when sliced.
    glm::vec2 drawSize() const;
    Bounds bounds() const override;
};

}  // namespace engine
