#include "world/customers/WalkingClient.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"

static const auto reg = engine::RegisterComponent<WalkingClient>("WalkingClient");

void WalkingClient::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
}

bool WalkingClient::TryMove(const glm::vec3& destination, OnMoveDone moveCompleted, float checkArea,
                            float checkTime) {
    engine::NavMeshAgent* walker = agent.get();
    if (!walker) {
        engine::Log::Error("WalkingClient on '" + objectName() + "' has no navigation agent");
        return false;
    }
    engine::NavMeshPath path;
    if (!walker->CalculatePath(destination, path) || path.status != engine::NavMeshPathStatus::PathComplete)
        return false;
    if (!walker->SetPath(path)) return false;
    moveDone = std::move(moveCompleted);
    checkDestinationReached = engine::Time::time() + checkTime;
    checkDestinationArea = checkArea;
    return true;
}

void WalkingClient::FixedUpdate() {
    if (checkDestinationReached <= 0.0f || engine::Time::time() < checkDestinationReached) return;
    engine::NavMeshAgent* walker = agent.get();
    if (!walker || walker->remainingDistance() >= checkDestinationArea) return;
    walker->ResetPath();
    checkDestinationReached = 0.0f;
    // The callback may start the next move, which sets a new one.
    OnMoveDone arrived = std::move(moveDone);
    moveDone = nullptr;
    if (arrived) arrived();
}
