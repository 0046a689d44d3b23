#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent;

// Sizes used when the mesh is built.
struct NavMeshBuildSettings {
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Most agents the scene moves at once; more are refused with an error.
    int maxAgents = 128;
};

// The scene's navigation mesh (Recast) built from the objects marked as sources, and its agents (Detour
// crowd). The mesh is built or rebuilt on request; agents keep their destinations across a rebuild.
class NavMeshSystem : public SceneSystem {
public:
    explicit NavMeshSystem(Scene& scene);
    ~NavMeshSystem() override;

    NavMeshBuildSettings settings;

    // Builds the mesh from the current sources; false (with an error) when there is no walkable geometry.
    bool Build();
    bool hasMesh() const;
    // Grows with every build.
    uint64_t version() const { return version_; }

    // Path between two points on the mesh; false when the path is invalid.
    bool CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path) const;
    // Nearest point of the mesh within maxDistance of position.
    bool SamplePosition(const glm::vec3& position, glm::vec3& onMesh, float maxDistance) const;

    // Moves the agents (after routines, before late update).
    void AfterRoutines(float delta) override;

    // Agent support.
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool PlaceAgent(NavMeshAgent& agent, const glm::vec3& position);
    bool FollowPath(NavMeshAgent& agent, const NavMeshPath& path);
    void StopAgent(NavMeshAgent& agent);
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;
    glm::vec3 Velocity(const NavMeshAgent& agent) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint64_t version_ = 0;
};

}  // namespace engine
