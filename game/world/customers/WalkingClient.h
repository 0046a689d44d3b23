#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class NavMeshAgent;
}

// Drives one walker's navigation agent and reports its arrival once, from the physics step.
class WalkingClient : public engine::Component {
public:
    using OnMoveDone = std::function<void()>;

    // The walker's agent, taken from the same object on creation.
    engine::Ref<engine::NavMeshAgent> agent;
    // Called on arrival.
    OnMoveDone moveDone;
    // Engine time from when on arrival is tested; 0: no move pending.
    float checkDestinationReached = 0.0f;
    // Arrival distance.
    float checkDestinationArea = 0.0f;
    // Where the pending move goes.
    glm::vec3 destination{0.0f};
    // Seconds a walker stands still short of its destination before it counts as there (when within
    // kCrowdedArrival of it) or sets out for it again.
    static constexpr float kStandingTime = 1.0f;
    static constexpr float kCrowdedArrival = 1.0f;

    void Awake() override;
    void FixedUpdate() override;

    // Follows a complete path to the destination; false (nothing changed) when the path is partial or
    // invalid. A new move replaces a pending one.
    bool TryMove(const glm::vec3& destination, OnMoveDone moveCompleted, float checkArea, float checkTime);

private:
    // Whether a walker that stands still short of its destination counts as there; far from it, it walks
    // there again.
    bool StuckNearDestination(engine::NavMeshAgent& walker);
    // Engine time the walker last stood still from; 0: moving.
    float stillSince_ = 0.0f;
};
