#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z); height includes both end caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    ColliderShapeParams ShapeParams(const glm::vec3& absScale) const override;
    ColliderShape BuildShape(const ColliderShapeParams& params) const override;
    bool ContainsLocal(const glm::vec3& point, const ColliderShapeParams& params) const override;
    glm::vec3 LocalHalfExtents(const ColliderShapeParams& params) const override;
};

// Capsule helpers shared with the character controller: params are (radius, half segment length, axis).
ColliderShapeParams CapsuleParams(float radius, float height, int axis, const glm::vec3& absScale);
ColliderShape BuildCapsuleShape(const ColliderShapeParams& params);
bool CapsuleContains(const glm::vec3& point, const ColliderShapeParams& params);
glm::vec3 CapsuleHalfExtents(const ColliderShapeParams& params);

}  // namespace engine
