#include "world/customers/WalkingClient.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"

static const auto reg = engine::RegisterComponent<WalkingClient>("WalkingClient");

void WalkingClient::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
}

bool WalkingClient::TryMove(const glm::vec3& target, OnMoveDone moveCompleted, float checkArea,
                            float checkTime) {
    engine::NavMeshAgent* walker = agent.get();
    if (!walker) {
        engine::Log::Error("WalkingClient on '" + objectName() + "' has no navigation agent");
        return false;
    }
    engine::NavMeshPath path;
    if (!walker->CalculatePath(target, path) || path.status != engine::NavMeshPathStatus::PathComplete)
        return false;
    if (!walker->SetPath(path)) return false;
    moveDone = std::move(moveCompleted);
    checkDestinationReached = engine::Time::time() + checkTime;
    checkDestinationArea = checkArea;
    destination = target;
    stillSince_ = 0.0f;
    return true;
}

void WalkingClient::FixedUpdate() {
    if (checkDestinationReached <= 0.0f || engine::Time::time() < checkDestinationReached) return;
    engine::NavMeshAgent* walker = agent.get();
    if (!walker) return;
    if (walker->remainingDistance() >= checkDestinationArea && !StuckNearDestination(*walker)) return;
    walker->ResetPath();
    checkDestinationReached = 0.0f;
    stillSince_ = 0.0f;
    // The callback may start the next move, which sets a new one.
    OnMoveDone arrived = std::move(moveDone);
    moveDone = nullptr;
    if (arrived) arrived();
}

bool WalkingClient::StuckNearDestination(engine::NavMeshAgent& walker) {
    // Walkers heading for the same point stop each other short of it, and the crowd lets others push a
    // standing agent off its goal: one that has stood still for a while counts as there when it is close,
    // and otherwise sets out for its goal again.
    constexpr float kStill = 0.01f;
    if (walker.pathPending() || glm::length(walker.velocity()) > kStill) {
        stillSince_ = 0.0f;
        return false;
    }
    const float now = engine::Time::time();
    if (stillSince_ <= 0.0f) stillSince_ = now;
    if (now - stillSince_ < kStandingTime) return false;
    stillSince_ = 0.0f;
    if (walker.remainingDistance() < std::max(checkDestinationArea, kCrowdedArrival)) return true;
    engine::NavMeshPath path;
    if (walker.CalculatePath(destination, path) && path.status == engine::NavMeshPathStatus::PathComplete)
        walker.SetPath(path);
    return false;
}
