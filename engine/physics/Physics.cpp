/*
 * Forwards static physics calls to the PhysicsWorld of the scene that is current at that moment,
 * looked up afresh per call, so no world pointer is held across scene changes. Without a scene,
 * World logs an error and the callers fall back to a neutral answer: false, zero, default gravity
 * or nothing done. The ray overloads end in the ones taking an origin and a direction, so that
 * masks and distances are handled in one place. ScriptedPhysicsScope builds on the same calls and
 * shares one nesting counter between its instances.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A hit on a collider below a rigid body yields the body's transform, not that of the child that
// was struck; null when neither is set.
Transform* RaycastHit::transform() const {
    if (rigidbody) return &rigidbody->transform();
    return collider ? &collider->transform() : nullptr;
}

GameObject* Collision::gameObject() const {
    if (rigidbody) return rigidbody->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object ? &object->transform() : nullptr;
}

PhysicsWorld* Physics::World() {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("Physics used without a current scene");
        return nullptr;
    }
    return &scene->System<PhysicsWorld>();
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    PhysicsWorld* world = World();
    return world && world->Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction,
                             std::span<RaycastHit> results, float maxDistance, int layerMask) {
    PhysicsWorld* world = World();
    return world ? world->RaycastAll(origin, direction, results, maxDistance, layerMask) : 0;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask);
}

bool Physics::autoSimulation() {
    PhysicsWorld* world = World();
    return world && world->autoSimulation();
}

void Physics::setAutoSimulation(bool on) {
    if (PhysicsWorld* world = World()) world->setAutoSimulation(on);
}

void Physics::Simulate(float step) {
    if (PhysicsWorld* world = World()) world->Simulate(step);
}

// The fallback keeps callers that divide by or normalize gravity working when there is no scene.
glm::vec3 Physics::gravity() {
    PhysicsWorld* world = World();
    return world ? world->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::setGravity(const glm::vec3& gravity) {
    if (PhysicsWorld* world = World()) world->setGravity(gravity);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = World()) world->SyncTransforms();
}

// A function-local static, so the count is shared by nested scopes, even when they begin in
// different scenes.
int& ScriptedPhysicsScope::Depth() {
    static int depth = 0;
    return depth;
}

ScriptedPhysicsScope::ScriptedPhysicsScope() {
    ++Depth();
    Physics::setAutoSimulation(false);
}

// With two nested scopes the depth runs 1, 2, 1, 0, and automatic stepping returns at the 0.
ScriptedPhysicsScope::~ScriptedPhysicsScope() {
    // Nested scopes keep stepping by code until the outermost one ends.
    if (--Depth() == 0) Physics::setAutoSimulation(true);
}

// Simulate does not look at the automatic setting, so this works while the scope has it off. A
// count of zero or less does nothing.
void ScriptedPhysicsScope::Step(int count) {
    PhysicsWorld* world = Physics::World();
    if (!world) return;
    for (int i = 0; i < count; ++i) world->Simulate(Time::fixedDeltaTime());
}

}  // namespace engine
