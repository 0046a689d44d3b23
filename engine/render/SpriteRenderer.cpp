/*
 * Works out the size and world bounds of a sprite's quad, and builds sprites that cover a whole
 * texture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace engine {

static const auto reg = RegisterComponent<SpriteRenderer>("SpriteRenderer")
                            .Base<Renderer>()
                            .Field("color", &SpriteRenderer::color)
                            .Field("flipX", &SpriteRenderer::flipX)
                            .Field("flipY", &SpriteRenderer::flipY)
                            .Field("drawMode", &SpriteRenderer::drawMode)
                            .Field("size", &SpriteRenderer::size);

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // Without a texture the sprite keeps an empty name and a zero rect, so its size is zero. The
    // texture is read here because it is moved away below.
    if (texture) {
        sprite->name = texture->name;
        sprite->rect = {0, 0, texture->width(), texture->height()};
    }
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return sprite;
}

glm::vec2 SpriteRenderer::drawSize() const {
    // With no sprite there is nothing to measure, so size is used in either mode.
    if (drawMode == SpriteDrawMode::Sliced || !sprite) return size;
    return sprite->size();
}

Bounds SpriteRenderer::bounds() const {
    glm::vec2 s = drawSize();
    glm::vec2 pivot = sprite ? sprite->pivot : glm::vec2(0.5f);
    // The pivot sits at the local origin, so the centre shifts away from it: a 2x1 sprite with
    // pivot (0, 0) has its centre at (1, 0.5).
    glm::vec3 centre{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y, 0.0f};
    return Bounds{centre, {s.x * 0.5f, s.y * 0.5f, 0.0f}}.Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
