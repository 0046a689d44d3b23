#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius scales with the largest axis of the lossy scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    ColliderShapeParams ShapeParams(const glm::vec3& absScale) const override;
    ColliderShape BuildShape(const ColliderShapeParams& params) const override;
    bool ContainsLocal(const glm::vec3& point, const ColliderShapeParams& params) const override;
    glm::vec3 LocalHalfExtents(const ColliderShapeParams& params) const override;
};

}  // namespace engine
