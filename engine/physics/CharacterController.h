#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// Which sides the last move touched.
enum CollisionFlags : uint32_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

// An upright capsule moved by code: it stops at and slides along solid colliders (static or moving),
// ignores triggers and the colliders of its own children, and counts as grounded after a move that ended
// on a surface not steeper than the slope limit.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    // Full height including the end caps.
    float height = 2.0f;
    // Degrees; steeper surfaces count as walls.
    float slopeLimit = 45.0f;
    // Gap kept between the capsule and what it touches.
    float skinWidth = 0.01f;
    // Moves shorter than this are ignored.
    float minMoveDistance = 0.0f;

    // Moves by the motion, sliding along what it meets; returns which sides were touched.
    uint32_t Move(const glm::vec3& motion);
    // Moves horizontally with the speed (per second, y ignored) over the frame time, under gravity;
    // returns whether the capsule is grounded afterwards.
    bool SimpleMove(const glm::vec3& speed);
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    uint32_t collisionFlags() const { return flags_; }
    // Velocity of the last move.
    glm::vec3 velocity() const { return velocity_; }

protected:
    ColliderShapeParams ShapeParams(const glm::vec3& absScale) const override;
    ColliderShape BuildShape(const ColliderShapeParams& params) const override;
    bool ContainsLocal(const glm::vec3& point, const ColliderShapeParams& params) const override;
    glm::vec3 LocalHalfExtents(const ColliderShapeParams& params) const override;
    bool FollowsRotation() const override { return false; }

private:
    uint32_t flags_ = kCollidedNone;
    glm::vec3 velocity_{0.0f};
    float verticalSpeed_ = 0.0f;
};

}  // namespace engine
