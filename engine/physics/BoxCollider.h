#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box of the given size around the centre.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

protected:
    ColliderShapeParams ShapeParams(const glm::vec3& absScale) const override;
    ColliderShape BuildShape(const ColliderShapeParams& params) const override;
    bool ContainsLocal(const glm::vec3& point, const ColliderShapeParams& params) const override;
    glm::vec3 LocalHalfExtents(const ColliderShapeParams& params) const override;
};

}  // namespace engine
