#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Cup;
namespace engine {
class Collider;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

// The pour of a drink machine: a two-point line that grows down from the spout to the surface below, with
// a splash at its end. It fills the live cup under its end over the tuned pouring time, then falls into the
// surface and removes itself.
class LiquidStream : public engine::Component {
public:
    // Length of the downward ray that finds the surface.
    static constexpr float kRayLength = 2.0f;
    // Units a second the line's points move.
    static constexpr float kSpeed = 1.75f;
    // The shortest pouring time a full cup takes.
    static constexpr float kMinPouringDuration = 0.1f;

    // The line: point 0 the top, 1 the end; found on creation.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::ParticleSystem> startSplashParticle;
    // The splash at the end of the stream.
    engine::Ref<engine::ParticleSystem> endSplashParticle;
    engine::RoutineHandle pourRuntime;
    engine::RoutineHandle particleRuntime;
    // The collider the last ray that hit found.
    engine::Ref<engine::Collider> hit;
    // Where the stream ends.
    glm::vec3 targetPosition{0.0f};
    // Layers the stream lands on.
    int groundForLiquid = 0;
    // The cup being filled.
    engine::Ref<Cup> containerBeingFilled;
    // Engine time the splash last sat at the target; 0 while it does not.
    float lastTimeHit = 0.0f;
    // Called once the stream has fallen into the surface.
    std::function<void()> onFinish;

    void Awake() override;
    void Start() override;

    void Begin(std::function<void()> onFinishCallback);
    void End();
    // Casts down from the stream: true on a hit (the hit point is the target), else the target is 2 below.
    bool UpdateEndPoint();
    void AnimateToPosition(int index, const glm::vec3& target);
    bool HasReachedPosition(int index, const glm::vec3& target) const;
    void MoveToPosition(int index, const glm::vec3& target);

private:
    // The end routine runs: nothing is filled any more.
    bool ending = false;
    // The last ray hit something.
    bool hitNow = false;

    engine::Routine PourRoutine();
    engine::Routine EndRoutine();
    engine::Routine SplashRoutine();
    // The cup on the collider under the stream now; none when the ray found nothing.
    Cup* CupBelow() const;
    // Follows the cup under the stream, fills it for the contact time and ends the stream when it is full.
    void FillContainer();
};
