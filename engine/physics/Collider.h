#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine {

class Rigidbody;
struct PhysicsColliderEntry;

// Size of a collider's shape at its current world scale; the physics world rebuilds the shape only when
// these change.
struct ColliderShapeParams {
    std::array<float, 4> values{};
    uint64_t version = 0;
    bool operator==(const ColliderShapeParams&) const = default;
};

// A shape made for the physics world; null when the collider has no volume (a zero scale).
struct ColliderShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    ColliderShape();
    ColliderShape(ColliderShape&&) noexcept;
    ColliderShape& operator=(ColliderShape&&) noexcept;
    ~ColliderShape();
};

// Base of the collision shapes on a scene object. A collider is in the physics world while it is enabled
// and its object is active; it follows its transform (scaled by the lossy scale) and sits on its object's
// layer. Colliders under a rigid body move with that body; the others are static.
class Collider : public Component {
public:
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    // Triggers report overlaps (trigger callbacks) instead of colliding; ray casts still hit them.
    bool isTrigger = false;
    // Centre of the shape in the object's local space (ignored by mesh colliders).
    glm::vec3 center{0.0f};

    // The rigid body this collider moves with (on its object or the nearest parent), or null.
    Rigidbody* attachedRigidbody() const;
    // World position of the shape's centre and its world rotation.
    glm::vec3 worldCenter() const;
    glm::quat worldRotation() const;
    // Whether a world point lies inside the shape (never for mesh colliders, whose surfaces are one-sided).
    bool ContainsPoint(const glm::vec3& worldPoint) const;
    // Appends the shape's surface in world space (triangles as index triples into vertices); round shapes
    // give their bounding box. Used by navigation sources.
    void AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const;
    // World-space bounding box.
    void GetWorldBounds(glm::vec3& min, glm::vec3& max) const;
    Bounds bounds() const;

protected:
    friend class PhysicsWorld;
    friend struct PhysicsColliderEntry;
    virtual ColliderShapeParams ShapeParams(const glm::vec3& absScale) const = 0;
    virtual ColliderShape BuildShape(const ColliderShapeParams& params) const = 0;
    // Point relative to the world centre, in the shape's rotated frame (world units).
    virtual bool ContainsLocal(const glm::vec3& point, const ColliderShapeParams& params) const = 0;
    // Surface in the shape's rotated frame relative to its world centre (world units).
    virtual void AppendLocalTriangles(const ColliderShapeParams& params, std::vector<glm::vec3>& vertices,
                                      std::vector<int>& indices) const;
    // Half size of the box around the shape, in its rotated frame.
    virtual glm::vec3 LocalHalfExtents(const ColliderShapeParams& params) const = 0;
    // False for shapes that stay upright whatever their object's rotation.
    virtual bool FollowsRotation() const { return true; }
    ColliderShapeParams CurrentParams() const;

    PhysicsColliderEntry* entry_ = nullptr;
};

}  // namespace engine
