/*
 * Grows, tests and transforms boxes by way of their min and max corners.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

// A default box is the point at the origin, which stays inside as the box grows; start from the
// first point instead.
void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

// Faces count as inside.
bool Bounds::Contains(const glm::vec3& p) const {
    glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Boxes that only touch also intersect.
bool Bounds::Intersects(const Bounds& o) const {
    glm::vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 e{0.0f};
    // Absolute values add up each axis's reach: half-size (1, 2, 3) turned 90 degrees about z
    // gives (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 column = glm::vec3(m[axis]) * extents[axis];
        e += glm::abs(column);
    }
    return {c, e};
}

}  // namespace engine
