#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture with a pivot and nine-slice borders, sized in world units by pixelsPerUnit.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};    // x, y, width, height in texture pixels (bottom-left origin)
    glm::vec2 pivot{0.5f};   // 0..1 within the rect
    glm::vec4 border{0.0f};  // left, bottom, right, top in pixels, for sliced drawing
    float pixelsPerUnit = 100.0f;

    glm::vec2 size() const { return {rect.z / pixelsPerUnit, rect.w / pixelsPerUnit}; }
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);
};

}  // namespace engine
