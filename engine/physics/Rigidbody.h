#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

struct PhysicsBodyEntry;

// How AddForce and AddTorque apply their vector.
enum class ForceMode {
    Force,           // continuous force over the next step, mass-dependent
    Acceleration,    // continuous acceleration over the next step
    Impulse,         // instant change of momentum
    VelocityChange,  // instant change of velocity
};

// Axes a rigid body may not move or turn along.
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// A simulated body made of the colliders on its object and its children (down to the next rigid body).
// Dynamic bodies move their transform after each physics step; a kinematic body follows its transform
// (and so its parents) and pushes dynamic bodies. The fields are read at every step.
class Rigidbody : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    uint32_t constraints = kFreezeNone;

    glm::vec3 velocity() const { return velocity_; }
    void setVelocity(const glm::vec3& velocity);
    // Radians per second.
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const glm::vec3& velocity);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

private:
    friend class PhysicsWorld;
    PhysicsBodyEntry* entry_ = nullptr;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};         // accumulated force for the next step
    glm::vec3 torque_{0.0f};        // accumulated torque for the next step
    glm::vec3 angularAccel_{0.0f};  // accumulated angular acceleration (scaled by inertia at the step)
    glm::vec3 angularImpulse_{0.0f};
    bool velocityDirty_ = false;
    bool wakeRequested_ = false;
};

}  // namespace engine
