#pragma once
#include <limits>
#include <span>

#include <glm/vec3.hpp>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;

// Physics queries and settings of the current scene.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    // Every layer but "ignore raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nearest hit; triggers are hit; a collider that contains the origin is not reported.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    // Up to results.size() hits, one per collider, nearest first, into the caller's buffer; returns the
    // count.
    static int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction,
                               std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int layerMask = kDefaultRaycastLayers);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int layerMask = kDefaultRaycastLayers);

    // Automatic stepping in the fixed steps; off while code steps the world itself.
    static bool autoSimulation();
    static void setAutoSimulation(bool on);
    // One step of the world by code, without fixed-update callbacks.
    static void Simulate(float step);
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& gravity);
    static void SyncTransforms();

    // The current scene's world, or null (with an error) when there is no scene.
    static PhysicsWorld* World();
};

// Switches automatic simulation off for its lifetime and always back on when it ends, so code can step the
// world a number of times (for example to let freshly spawned boxes settle), also from inside a fixed update.
class ScriptedPhysicsScope {
public:
    ScriptedPhysicsScope();
    ~ScriptedPhysicsScope();
    ScriptedPhysicsScope(const ScriptedPhysicsScope&) = delete;
    ScriptedPhysicsScope& operator=(const ScriptedPhysicsScope&) = delete;

    // Steps the world count times by the fixed time step.
    void Step(int count);

private:
    static int& Depth();
};

}  // namespace engine
