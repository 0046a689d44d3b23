/*
 * Runs a pour as routines that advance once a frame. Begin starts one that casts the ray and moves
 * the line, and one that watches for the line's end reaching the target and then fills the cup
 * there. They share targetPosition, hitNow and lastTimeHit. A full cup or an outside call to End
 * swaps the pouring routine for one that drops the line's top into the surface, calls onFinish and
 * destroys the object.
 */
#include "world/machines/LiquidStream.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "world/machines/Cup.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Shelf.h"
#include "world/tuning/SettingsManager.h"

static const auto reg = engine::RegisterComponent<LiquidStream>("LiquidStream")
                            .Field("startSplashParticle", &LiquidStream::startSplashParticle)
                            .Field("endSplashParticle", &LiquidStream::endSplashParticle)
                            .Field("groundForLiquid", &LiquidStream::groundForLiquid);

namespace {
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
// Squared distance, so a point counts as arrived within 0.00001 units. AnimateToPosition lands
// exactly on the target, which makes so small a limit workable.
constexpr float kReachedSquared = 1e-10f;
}  // namespace

void LiquidStream::Awake() {
    lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (!lineRenderer) {
        engine::Log::Error("LiquidStream " + objectName() + " has no line");
        return;
    }
    // Points 0 and 1 must exist, because the move functions ignore an index outside the line.
    if (lineRenderer->positionCount() < 2) lineRenderer->setPositionCount(2);
}

void LiquidStream::Start() {
    // Both points start at the spout, so the line has no length until it grows down.
    MoveToPosition(0, transform().position());
    MoveToPosition(1, transform().position());
}

void LiquidStream::Begin(std::function<void()> onFinishCallback) {
    onFinish = std::move(onFinishCallback);
    // Stopping the earlier routine first keeps a repeated Begin from running two at once, which
    // would count contact time twice.
    if (particleRuntime) StopRoutine(particleRuntime);
    particleRuntime = StartRoutine(SplashRoutine());
    if (pourRuntime) StopRoutine(pourRuntime);
    pourRuntime = StartRoutine(PourRoutine());
}

void LiquidStream::End() {
    if (ending) return;
    ending = true;
    // With the pouring routine stopped, the top is no longer pinned to the spout and
    // targetPosition stays where the last ray put it.
    if (pourRuntime) StopRoutine(pourRuntime);
    pourRuntime = StartRoutine(EndRoutine());
}

bool LiquidStream::UpdateEndPoint() {
    engine::RaycastHit found;
    const glm::vec3 from = transform().position();
    hitNow = engine::Physics::Raycast(from, kDown, found, kRayLength, groundForLiquid);
    if (hitNow) {
        hit = found.collider;
        targetPosition = found.point;
    } else {
        // On a miss hit keeps its old collider, so hitNow must be checked before hit is used.
        targetPosition = from + kDown * kRayLength;
    }
    return hitNow;
}

void LiquidStream::AnimateToPosition(int index, const glm::vec3& target) {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line || index < 0 || index >= line->positionCount()) return;
    const glm::vec3 current = line->GetPosition(index);
    const glm::vec3 toTarget = target - current;
    const float step = kSpeed * engine::Time::deltaTime();
    const float distance = glm::length(toTarget);
    // The last step snaps to the target, which prevents overshoot and also covers a distance of
    // zero before the division. At 0.02 s a frame a step is 0.035 units.
    line->SetPosition(index, distance <= step ? target : current + toTarget / distance * step);
}

bool LiquidStream::HasReachedPosition(int index, const glm::vec3& target) const {
    const engine::LineRenderer* line = lineRenderer.get();
    if (!line || index < 0 || index >= line->positionCount()) return false;
    const glm::vec3 offset = line->GetPosition(index) - target;
    return glm::dot(offset, offset) < kReachedSquared;
}

void LiquidStream::MoveToPosition(int index, const glm::vec3& target) {
    engine::LineRenderer* line = lineRenderer.get();
    if (line && index >= 0 && index < line->positionCount()) line->SetPosition(index, target);
}

engine::Routine LiquidStream::PourRoutine() {
    while (true) {
        UpdateEndPoint();
        MoveToPosition(0, transform().position());
        AnimateToPosition(1, targetPosition);
        co_await engine::NextFrame();
    }
}

engine::Routine LiquidStream::EndRoutine() {
    while (!HasReachedPosition(0, targetPosition)) {
        AnimateToPosition(0, targetPosition);
        AnimateToPosition(1, targetPosition);
        co_await engine::NextFrame();
        // Without a line HasReachedPosition stays false, so this exit is what lets the callback
        // and the removal still happen.
        if (!lineRenderer) break;
    }
    if (onFinish) onFinish();
    engine::Destroy(gameObject());
}

engine::Routine LiquidStream::SplashRoutine() {
    while (true) {
        const bool reached = HasReachedPosition(1, targetPosition);
        if (reached) {
            if (engine::ParticleSystem* splash = endSplashParticle.get())
                splash->transform().setPosition(targetPosition);
            FillContainer();
        } else {
            // Clearing the time keeps a spell without contact from being poured in one go when the
            // stream lands again.
            lastTimeHit = 0.0f;
        }
        engine::ParticleSystem* splash = endSplashParticle.get();
        // A splash on the stream's own object is left alone, since switching it off would switch
        // off the stream as well.
        if (splash && splash->gameObject() != gameObject() && splash->gameObject()->activeSelf() != reached)
            splash->gameObject()->SetActive(reached);
        co_await engine::NextFrame();
    }
}

Cup* LiquidStream::CupBelow() const {
    engine::Collider* collider = hitNow ? hit.get() : nullptr;
    // The search goes up through the parents, so the collider may sit on a child of the cup.
    return collider ? collider->gameObject()->GetComponentInParent<Cup>() : nullptr;
}

void LiquidStream::FillContainer() {
    Cup* below = ending ? nullptr : CupBelow();
    if (below != containerBeingFilled.get()) {
        // A cup lifted, handed over or gone is forgotten; the one under the stream now takes its place.
        containerBeingFilled = below;
        if (below && lineRenderer) below->SetSubstance(lineRenderer->sharedMaterial().get());
    }
    const float now = engine::Time::time();
    Cup* cup = containerBeingFilled.get();
    // The first frame of contact only records the time; filling starts on the next.
    if (cup && lastTimeHit != 0.0f) {
        const SettingsManager* settings = SettingsManager::Instance.get();
        const float duration = std::max(settings ? settings->pouringDuration : 2.0f, kMinPouringDuration);
        // The share of the pouring time since the last frame is added: 0.02 s of a 2 s pour passes
        // 0.01. The lower limit on duration keeps the divisor above zero.
        if (cup->Fill((now - lastTimeHit) / duration)) {
            End();
            ShopProduct* item = cup->shopProduct();
            // Only an item found on a shelf is marked ready for pickup.
            if (Shelf* shelf = item ? item->FindOutShelf() : nullptr)
                item->SetReadyForPickup(true, shelf, false);
        }
    }
    lastTimeHit = cup ? now : 0.0f;
}
