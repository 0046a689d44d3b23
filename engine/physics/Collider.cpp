/*
 * Registers colliders with the physics world while enabled and answers geometric queries about
 * them. Queries combine a world centre and rotation from the transform with size parameters taken
 * from the absolute lossy scale. Derived shapes supply those parameters, the containment test and
 * the half extents; the code here moves points and boxes between world space and the shape's
 * unscaled, rotated frame.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Defined here because the header only forward-declares the Bullet types, and unique_ptr needs
// them complete to delete them.
ColliderShape::ColliderShape() = default;
ColliderShape::ColliderShape(ColliderShape&&) noexcept = default;
ColliderShape& ColliderShape::operator=(ColliderShape&&) noexcept = default;
ColliderShape::~ColliderShape() = default;

Collider::~Collider() = default;

void Collider::OnEnable() {
    scene()->System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* world = scene()->FindSystem<PhysicsWorld>()) world->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object, so the nearest body wins; a disabled or dying one is
    // passed over and the search continues upward.
    for (Transform* current = &transform(); current; current = current->parent()) {
        for (const auto& component : current->gameObject()->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && !body->destroyPending() && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

glm::vec3 Collider::worldCenter() const {
    return transform().TransformPoint(center);
}

glm::quat Collider::worldRotation() const {
    return FollowsRotation() ? transform().rotation() : glm::quat(1, 0, 0, 0);
}

ColliderShapeParams Collider::CurrentParams() const {
    return ShapeParams(glm::abs(transform().lossyScale()));
}

bool Collider::ContainsPoint(const glm::vec3& worldPoint) const {
    // Undoes translation and rotation but not scale, since the parameters already include it.
    const glm::vec3 local = glm::inverse(worldRotation()) * (worldPoint - worldCenter());
    return ContainsLocal(local, CurrentParams());
}

void Collider::AppendLocalTriangles(const ColliderShapeParams& params, std::vector<glm::vec3>& vertices,
                                    std::vector<int>& indices) const {
    // The box around the shape, wound clockwise seen from outside.
    const glm::vec3 e = LocalHalfExtents(params);
    const int base = static_cast<int>(vertices.size());
    // Bits of i choose the signs for x, y and z: corner 5 (binary 101) is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) {
        vertices.emplace_back((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
    }
    static const int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                      {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& face : kFaces) {
        for (int corner : face) indices.push_back(base + corner);
    }
}

void Collider::AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    const size_t first = vertices.size();
    AppendLocalTriangles(CurrentParams(), vertices, indices);
    const glm::vec3 c = worldCenter();
    const glm::quat r = worldRotation();
    // Starts at first so that vertices appended earlier by other colliders stay untouched.
    for (size_t i = first; i < vertices.size(); ++i) vertices[i] = c + r * vertices[i];
}

void Collider::GetWorldBounds(glm::vec3& min, glm::vec3& max) const {
    const glm::vec3 e = LocalHalfExtents(CurrentParams());
    const glm::mat3 basis = glm::mat3_cast(worldRotation());
    glm::vec3 world{0.0f};
    // Absolute values make the rotated axes add up rather than cancel: half extents (2, 1, 1)
    // turned 45 degrees about z reach 0.707 * 2 + 0.707 * 1, about 2.12, along x.
    for (int axis = 0; axis < 3; ++axis) {
        world[axis] =
            std::abs(basis[0][axis]) * e.x + std::abs(basis[1][axis]) * e.y + std::abs(basis[2][axis]) * e.z;
    }
    const glm::vec3 c = worldCenter();
    min = c - world;
    max = c + world;
}

Bounds Collider::bounds() const {
    glm::vec3 min, max;
    GetWorldBounds(min, max);
    return Bounds::FromMinMax(min, max);
}

}  // namespace engine
