/*
 * Queues what callers ask of a body rather than acting on the simulation directly. Continuous
 * forces and torques add up in accumulators, while velocity changes overwrite the stored velocity
 * and raise velocityDirty_. PhysicsWorld, as a friend, has access to these private fields and
 * flags.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
const auto kRigidbodyReg = RegisterComponent<Rigidbody>("Rigidbody")
                               .Field("mass", &Rigidbody::mass)
                               .Field("drag", &Rigidbody::drag)
                               .Field("angularDrag", &Rigidbody::angularDrag)
                               .Field("useGravity", &Rigidbody::useGravity)
                               .Field("isKinematic", &Rigidbody::isKinematic)
                               .Field("constraints", &Rigidbody::constraints);
}  // namespace

void Rigidbody::OnEnable() {
    scene()->System<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    // Unlike OnEnable, this tolerates a scene with no physics world, where there is nothing to
    // leave.
    if (auto* world = scene()->FindSystem<PhysicsWorld>()) world->Remove(*this);
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    velocityDirty_ = true;
}

void Rigidbody::setAngularVelocity(const glm::vec3& velocity) {
    angularVelocity_ = velocity;
    velocityDirty_ = true;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // The floor keeps the impulse division finite for a zero or negative mass. With mass 2, an
    // impulse of 10 adds 5 to the velocity, while an acceleration of 10 queues a force of 20.
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            force_ += force * m;
            break;
        case ForceMode::Impulse:
            setVelocity(velocity_ + force / m);
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity_ + force);
            break;
    }
    wakeRequested_ = true;
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            // Stored apart from torque_ because converting it needs the inertia, which is not held
            // here.
            angularAccel_ += torque;
            break;
        case ForceMode::Impulse:
            // Also waits for inertia, so angularVelocity() does not show this impulse immediately,
            // unlike a linear one.
            angularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            setAngularVelocity(angularVelocity_ + torque);
            break;
    }
    wakeRequested_ = true;
}

void Rigidbody::WakeUp() {
    wakeRequested_ = true;
}

}  // namespace engine
