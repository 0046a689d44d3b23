#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One contact of a collision, in world space; the normal points from the other object towards this one.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
};

// What a component hears of a collision: the other side of it.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // Velocity of this side relative to the other when the contact began.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    // The other rigid body's object when there is one, else the other collider's.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
