#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include <glm/vec3.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

// The scene's physics over Bullet. Each fixed step (while automatic simulation is on) it mirrors the
// colliders' and kinematic bodies' transforms into the world, steps it, writes dynamic bodies back to their
// transforms and then delivers the trigger and collision callbacks collected during the step.
class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void PhysicsStep(float fixedDelta) override;

    // Steps the world once by code (no fixed-update callbacks run); callbacks are delivered after it.
    // Refused while a step is already running.
    void Simulate(float step);
    bool autoSimulation() const { return autoSimulation_; }
    void setAutoSimulation(bool on) { autoSimulation_ = on; }
    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& gravity);
    // Brings the world up to date with the transforms now (queries and steps do it themselves).
    void SyncTransforms();

    // Nearest hit along the ray within maxDistance on the layers of the mask.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                 int layerMask);
    // Up to results.size() hits (one per collider) written nearest first; returns how many.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                   float maxDistance, int layerMask);

    // Colliders and bodies in the world (for diagnostics and tests).
    int colliderCount() const;
    int bodyCount() const;

    // Components register themselves while enabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // Character controller support: moves the capsule through the world with collide-and-slide.
    uint32_t MoveController(CharacterController& controller, const glm::vec3& motion);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool autoSimulation_ = true;
};

}  // namespace engine
