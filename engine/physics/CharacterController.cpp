/*
 * Hands motion to the physics world and stores the touched sides and resulting velocity, which
 * later calls and the gravity-driven move read back.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

uint32_t CharacterController::Move(const glm::vec3& motion) {
    if (!isActiveAndEnabled() || !entry_) {
        Log::Error("CharacterController.Move called on inactive controller " + ToString());
        return kCollidedNone;
    }
    const float dt = Time::deltaTime();
    if (glm::length(motion) < minMoveDistance) {
        velocity_ = glm::vec3(0.0f);
        return flags_;
    }
    const glm::vec3 before = transform().position();
    flags_ = scene()->System<PhysicsWorld>().MoveController(*this, motion);
    // Uses the distance actually covered, so a blocked move reads slower than requested.
    velocity_ = dt > 0.0f ? (transform().position() - before) / dt : glm::vec3(0.0f);
    return flags_;
}

bool CharacterController::SimpleMove(const glm::vec3& speed) {
    const float dt = Time::deltaTime();
    if (isGrounded()) verticalSpeed_ = 0.0f;
    // Added after the grounded reset, so a standing capsule still presses down: gravity -10 over
    // 0.02 s gives speed -0.2, a drop of 0.004.
    if (PhysicsWorld* world = scene()->FindSystem<PhysicsWorld>()) verticalSpeed_ += world->gravity().y * dt;
    Move(glm::vec3(speed.x * dt, verticalSpeed_ * dt, speed.z * dt));
    return isGrounded();
}

}  // namespace engine
