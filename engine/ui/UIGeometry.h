#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// Colours are straight RGBA in 0..1.
using Color = glm::vec4;

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    glm::vec2 position{0, 0};
    glm::vec2 size{0, 0};

    glm::vec2 min() const { return position; }
    glm::vec2 max() const { return position + size; }
    glm::vec2 center() const { return position + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool Contains(glm::vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
               point.y <= position.y + size.y;
    }
    // The overlap of two rectangles (zero size when they do not meet).
    Rect Intersect(const Rect& other) const {
        glm::vec2 lo = glm::max(min(), other.min());
        glm::vec2 hi = glm::max(lo, glm::min(max(), other.max()));
        return {lo, hi - lo};
    }
};

// 2D affine transform as a 3x3 matrix (column vectors, last row 0 0 1).
using Affine2 = glm::mat3;

inline glm::vec2 Apply(const Affine2& m, glm::vec2 p) {
    glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

}  // namespace engine::ui
