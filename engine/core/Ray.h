#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A half-line from an origin along a unit direction (cameras make them, ray casts take them).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& from, const glm::vec3& dir) : origin(from) {
        float length = glm::length(dir);
        direction = length > 0 ? dir / length : glm::vec3(0.0f, 0.0f, 1.0f);
    }
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
