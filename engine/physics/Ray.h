#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A half-line from an origin along a unit direction.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalized; a zero direction stays zero (such a ray hits nothing).
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from), direction(Normalized(towards)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalized(const glm::vec3& v) {
        const float length = glm::length(v);
        return length > 1e-12f ? v / length : glm::vec3(0.0f);
    }
};

}  // namespace engine
