/*
 * The component side of navigation: it holds an agent's settings and path flags, while
 * NavMeshSystem owns the mesh and the crowd. Enabling registers the agent and places it;
 * SetDestination plans with CalculatePath and hands the result to SetPath, which lets the system
 * follow it. Positions passed to the system lie at mesh level, so baseOffset is taken off the
 * object's height first.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {
namespace {
const auto kAgentReg = RegisterComponent<NavMeshAgent>("NavMeshAgent")
                           .Field("speed", &NavMeshAgent::speed)
                           .Field("angularSpeed", &NavMeshAgent::angularSpeed)
                           .Field("acceleration", &NavMeshAgent::acceleration)
                           .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
                           .Field("radius", &NavMeshAgent::radius)
                           .Field("height", &NavMeshAgent::height)
                           .Field("baseOffset", &NavMeshAgent::baseOffset)
                           .Field("updateRotation", &NavMeshAgent::updateRotation);

// Null when the agent has no scene or the scene has no navigation system, so callers test the
// result.
NavMeshSystem* SystemOf(const NavMeshAgent& agent) {
    Scene* scene = agent.scene();
    return scene ? scene->FindSystem<NavMeshSystem>() : nullptr;
}
}  // namespace

void NavMeshAgent::OnEnable() {
    NavMeshSystem& system = scene()->System<NavMeshSystem>();
    // Registered before placing: if there is no mesh here yet, the system still knows the agent
    // and tries again later.
    system.Add(*this);
    system.PlaceAgent(*this, transform().position() - glm::vec3(0, baseOffset, 0));
}

void NavMeshAgent::OnDisable() {
    if (NavMeshSystem* system = SystemOf(*this)) system->Remove(*this);
    hasPath_ = false;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    NavMeshSystem* system = SystemOf(*this);
    if (!system) {
        path.ClearCorners();
        return false;
    }
    return system->CalculatePath(transform().position() - glm::vec3(0, baseOffset, 0), target, path);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!isActiveAndEnabled() || !isOnNavMesh()) {
        Log::Error(
            "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    NavMeshPath path;
    // A failed plan returns before anything is changed, so the agent keeps following its former
    // path.
    if (!CalculatePath(target, path)) return false;
    return SetPath(path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    NavMeshSystem* system = SystemOf(*this);
    if (!system || !isOnNavMesh() || path.status == NavMeshPathStatus::PathInvalid) return false;
    if (!system->FollowPath(*this, path)) return false;
    // The last corner, not the requested target; for a partial path this is the reachable point
    // where it ends.
    destination_ = path.corners.back();
    hasPath_ = true;
    arrived_ = false;
    // FollowPath has just given the crowd a target, which would set a stopped agent walking. The
    // destination stays stored for when it is released.
    if (stopped_) system->StopAgent(*this);
    return true;
}

void NavMeshAgent::ResetPath() {
    if (NavMeshSystem* system = SystemOf(*this)) system->StopAgent(*this);
    hasPath_ = false;
    arrived_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavMeshSystem* system = SystemOf(*this);
    if (!system || !system->PlaceAgent(*this, position)) {
        Log::Error("NavMeshAgent: " + gameObject()->name() + " cannot be warped off the navigation mesh");
        return false;
    }
    // Placing the agent anew drops its target in the crowd, so the flags must follow.
    hasPath_ = false;
    arrived_ = false;
    return true;
}

// Stopping discards the crowd's target but keeps hasPath_ and destination_, from which releasing
// plans a fresh path.
void NavMeshAgent::setIsStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    NavMeshSystem* system = SystemOf(*this);
    if (!system) return;
    if (stopped) {
        system->StopAgent(*this);
    } else if (hasPath_ && !arrived_) {
        // Walks on from where it stands.
        SetDestination(destination_);
    }
}

bool NavMeshAgent::pathPending() const {
    NavMeshSystem* system = SystemOf(*this);
    return system && system->PathPending(*this);
}

float NavMeshAgent::remainingDistance() const {
    NavMeshSystem* system = SystemOf(*this);
    return system ? system->RemainingDistance(*this) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
    NavMeshSystem* system = SystemOf(*this);
    return system ? system->Velocity(*this) : glm::vec3(0.0f);
}

}  // namespace engine
