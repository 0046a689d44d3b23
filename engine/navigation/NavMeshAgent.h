#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Walks its object over the scene's navigation mesh towards a destination, steering around other agents.
class NavMeshAgent : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float speed = 3.5f;
    // Degrees per second the object turns towards its walking direction.
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    // The agent stops this close to its destination.
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // Height of the object's origin above the mesh.
    float baseOffset = 0.0f;
    bool updateRotation = true;

    // Computes a path to the target and follows it (partial paths too); false when no path exists or the
    // agent is not on the mesh.
    bool SetDestination(const glm::vec3& target);
    // Follows a computed path; false for an invalid path.
    bool SetPath(const NavMeshPath& path);
    // Path from the agent to the target, without following it; false when invalid.
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;
    // Clears the path; the agent slows to a stop.
    void ResetPath();
    // Moves the agent to a point of the mesh at once; clears the path. False when the point is off the mesh.
    bool Warp(const glm::vec3& position);

    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped);
    bool hasPath() const { return hasPath_; }
    bool pathPending() const;
    // Distance along the path to the destination (0 without a path).
    float remainingDistance() const;
    glm::vec3 destination() const { return destination_; }
    glm::vec3 velocity() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    NavMeshPathStatus pathStatus() const { return pathStatus_; }

private:
    friend class NavMeshSystem;
    int crowdIndex_ = -1;
    bool registered_ = false;
    bool hasPath_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 written_{0.0f};
    bool hasWritten_ = false;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
