/*
 * Recomputes the pose of a held furniture piece in every LateUpdate from the player's view.
 * Initialize detaches the piece, records its distance and the starting pitch, and places it once.
 * UpdatePos then either copies the placement hint or takes a point along the view, moves it to a
 * wall if the piece may hang there, and lets StickToSomething settle the height. Both surface
 * searches go through RaycastOthers, which skips the piece itself and reuses one hit buffer.
 */
#include "world/furniture/FixedReferencedPosition.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "world/furniture/Furniture.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<FixedReferencedPosition>("FixedReferencedPosition");

const std::array<glm::vec3, 2> FixedReferencedPosition::dirsToProbe = {glm::vec3(0.0f, -1.0f, 0.0f),
                                                                       glm::vec3(0.0f, 1.0f, 0.0f)};

namespace {
constexpr float kSurfaceGap = 0.0005f;

// The player's eye: the interaction system's ray start, else the reference itself.
engine::Transform* Eye(engine::Transform* fallback) {
    const InteractionSystem* interaction = InteractionSystem::Instance.get();
    engine::Transform* start = interaction ? interaction->RayStart.get() : nullptr;
    return start ? start : fallback;
}

// Compares by component: x, y and z must each differ by less than 0.001.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(FixedReferencedPosition::kNormalTolerance)));
}
}  // namespace

void FixedReferencedPosition::Initialize(engine::Transform* referTo, Furniture* owner) {
    furniture = owner;
    if (!owner) return;
    owner->transform().SetParent(nullptr, true);
    if (referTo) forwardDistance = glm::distance(owner->transform().position(), referTo->position());
    forwardDistance = std::max(forwardDistance, kMinDistance);
    if (engine::Transform* eye = Eye(referTo)) angleY = eye->forward().y;
    // Set before UpdatePos, which falls back to this reference when the interaction system offers
    // no ray start.
    reference_ = referTo;
    UpdatePos();
}

void FixedReferencedPosition::LateUpdate() {
    UpdatePos();
}

void FixedReferencedPosition::UpdatePos() {
    Furniture* piece = furniture.get();
    engine::Transform* eye = Eye(reference_.get());
    if (!piece || !eye) return;
    engine::Transform& pose = piece->transform();
    const InteractionSystem* interaction = InteractionSystem::Instance.get();
    // A hint decides the whole pose, so the wall and height searches are skipped.
    if (engine::Transform* hint = interaction ? interaction->placingHint.get() : nullptr) {
        pose.setPosition(hint->position());
        pose.setRotation(hint->rotation());
        return;
    }
    const glm::vec3 o = eye->position();
    const glm::vec3 f = eye->forward();
    const int allowed = piece->AllowedPlacing;
    // Looking up from the starting pitch makes this negative and the distance longer. With
    // forwardDistance 2 and angleY 0, f.y = 0.5 gives d = 2.5 and f.y = -0.5 gives 1.5; in the
    // second case the pitch limit lowers the target by 0.375 instead of 0.75. Pieces allowed on
    // ceilings keep their distance.
    const float a = (allowed & CeilingMask) ? 0.0f : angleY - f.y;
    const float d = std::max(forwardDistance - a, kMinDistance);
    glm::vec3 target{o.x + f.x * d, o.y + std::max(f.y, kLowestPitch) * d, o.z + f.z * d};

    engine::RaycastHit hit;
    // The ray follows the unlimited view direction and reaches twice the kept distance, so at
    // distance 2 a wall up to 4 away attracts the piece.
    if ((allowed & WallMask) && RaycastOthers(o, f, hit, 2.0f * forwardDistance, WallMask)) {
        FaceWall(hit.normal);
        const glm::vec3 e = piece->boundsInfo.extents;
        // The hit lies on the wall itself, so the target moves back towards the room by the
        // piece's half size plus the gap. For a wall met along +z at z = 3 and a half depth of
        // 0.2, z becomes 2.7995.
        const glm::vec3 into = -hit.normal;
        target = hit.point;
        if (Near(into, {0, 0, 1}))
            target.z -= e.z + kSurfaceGap;
        else if (Near(into, {-1, 0, 0}))
            target.x += e.x + kSurfaceGap;
        else if (Near(into, {1, 0, 0}))
            target.x -= e.x + kSurfaceGap;
        else if (Near(into, {0, 0, -1}))
            target.z += e.z + kSurfaceGap;
    }
    pose.setPosition(StickToSomething(target, dirsToProbe, piece));
}

void FixedReferencedPosition::FaceWall(const glm::vec3& normal) {
    Furniture* piece = furniture.get();
    // ongoingRotation keeps the last normal turned to, so further frames on the same wall do not
    // restart the tween.
    if (!piece || Near(normal, ongoingRotation)) return;
    tw.Kill();
    ongoingRotation = normal;
    engine::Transform* pose = &piece->transform();
    // The piece may be destroyed during the turn, so the callback tests this Ref before using it.
    const engine::Ref<Furniture> alive(piece);
    tw = engine::Tweens::LocalRotateQuaternion(pose, engine::LookRotation(normal, pose->up()), kWallTurnTime)
             .OnComplete([alive]() {
                 if (Furniture* turned = alive.get()) turned->CalculateLocalBounds();
             });
}

bool FixedReferencedPosition::RaycastOthers(const glm::vec3& origin, const glm::vec3& direction,
                                            engine::RaycastHit& hit, float distance, int layers) {
    const Furniture* piece = furniture.get();
    // At most five hits fit the buffer; the loop makes no assumption about their order and looks
    // for the nearest.
    const int count = engine::Physics::RaycastNonAlloc(origin, direction, hitInfoBuffer, distance, layers);
    const engine::RaycastHit* best = nullptr;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& candidate = hitInfoBuffer[static_cast<size_t>(i)];
        if (!candidate.collider) continue;
        // Without this the ray could stop at the held piece's own colliders and the piece would
        // stick to itself.
        if (piece && candidate.collider->GetComponentInParent<Furniture>() == piece) continue;
        if (!best || candidate.distance < best->distance) best = &candidate;
    }
    if (!best) return false;
    hit = *best;
    return true;
}

// Changes only the height, so a wall offset in x and z survives. The first probe that hits wins,
// which with dirsToProbe puts a surface below ahead of one above; without a hit the position comes
// back unchanged.
glm::vec3 FixedReferencedPosition::StickToSomething(const glm::vec3& position,
                                                    std::span<const glm::vec3> probes, Furniture* piece) {
    if (!piece) return position;
    // Starts at a fixed height, not at the target's, so the surface found does not depend on how
    // high the player looks.
    const glm::vec3 origin{position.x, kProbeHeight, position.z};
    for (const glm::vec3& direction : probes) {
        engine::RaycastHit hit;
        if (!RaycastOthers(origin, direction, hit, kProbeLength, piece->AllowedPlacing)) continue;
        glm::vec3 placed = position;
        if (direction.y < 0.0f) {
            // A table top at 0.8 is hit after 1.2, which gives 2 - 1.2 + 0.0005 = 0.8005.
            placed.y = kProbeHeight - hit.distance + kSurfaceGap;
        } else {
            const engine::Bounds& bounds = piece->boundsInfo;
            // Subtracting the top of the bounds makes it meet the ceiling: a hit after 1 with
            // center.y and extents.y both 0.25 gives 3 - 0.5 = 2.5.
            placed.y = kProbeHeight + hit.distance - (bounds.center.y + bounds.extents.y);
        }
        return placed;
    }
    return position;
}
