#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray cast. The pointers are valid for the duration of the calling code's frame step only.
struct RaycastHit {
    Collider* collider = nullptr;
    // The rigid body the hit collider belongs to, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    // The rigid body's transform when the collider belongs to one, else the collider's.
    Transform* transform() const;
};

}  // namespace engine
