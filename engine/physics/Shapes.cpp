// The concrete collider shapes and their registration.
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {
// Below this a dimension counts as zero: the collider then has no shape and stays out of the world.
constexpr float kMinDimension = 1e-5f;
// Bullet's default convex margin, reduced for small shapes so that the margin never exceeds the shape.
float MarginFor(float smallestHalfExtent) {
    // The cap applies from a half extent of 0.2 upward: 0.5 gives 0.1 and is cut to 0.04, while
    // 0.1 gives 0.02.
    return std::min(0.04f, smallestHalfExtent * 0.2f);
}

// These constants are initialized for their effect: each call registers one component type under
// the quoted name, with the members listed as fields.
const auto kColliderReg = RegisterComponent<Collider>("Collider")
                              .Field("isTrigger", &Collider::isTrigger)
                              .Field("center", &Collider::center);
const auto kBoxReg =
    RegisterComponent<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
const auto kSphereReg = RegisterComponent<SphereCollider>("SphereCollider")
                            .Base<Collider>()
                            .Field("radius", &SphereCollider::radius);
const auto kCapsuleReg = RegisterComponent<CapsuleCollider>("CapsuleCollider")
                             .Base<Collider>()
                             .Field("radius", &CapsuleCollider::radius)
                             .Field("height", &CapsuleCollider::height)
                             .Field("direction", &CapsuleCollider::direction);
// No fields of its own: the geometry arrives from code through SetMesh.
const auto kMeshReg = RegisterComponent<MeshCollider>("MeshCollider").Base<Collider>();
// There is no direction field, because ShapeParams below always passes axis 1.
const auto kControllerReg = RegisterComponent<CharacterController>("CharacterController")
                                .Base<Collider>()
                                .Field("radius", &CharacterController::radius)
                                .Field("height", &CharacterController::height)
                                .Field("slopeLimit", &CharacterController::slopeLimit)
                                .Field("skinWidth", &CharacterController::skinWidth)
                                .Field("minMoveDistance", &CharacterController::minMoveDistance);
}  // namespace

// ---- box ----

ColliderShapeParams BoxCollider::ShapeParams(const glm::vec3& absScale) const {
    // Half extents with the scale already applied: size (2, 1, 4) at scale (1, 2, 1) gives (1, 1,
    // 2). A negative size counts as its absolute value.
    const glm::vec3 half = glm::abs(size) * absScale * 0.5f;
    // The three methods below read these values back in the same order. The second member stays 0
    // here; only the mesh collider puts a version in it.
    return {{half.x, half.y, half.z, 0.0f}, 0};
}

ColliderShape BoxCollider::BuildShape(const ColliderShapeParams& p) const {
    ColliderShape built;
    const float smallest = std::min({p.values[0], p.values[1], p.values[2]});
    // One flat side is enough to leave the result without a shape.
    if (smallest < kMinDimension) return built;
    auto box = std::make_unique<btBoxShape>(btVector3(p.values[0], p.values[1], p.values[2]));
    // Bullet's box keeps the margin inside its half extents, so this changes the rounding used in
    // collision tests and not the outer size.
    box->setMargin(MarginFor(smallest));
    built.shape = std::move(box);
    return built;
}

// The point is measured from the box's centre along its axes, in scaled units, since the half
// extents already hold the scale. Points on a face count as inside.
bool BoxCollider::ContainsLocal(const glm::vec3& point, const ColliderShapeParams& p) const {
    return std::abs(point.x) <= p.values[0] && std::abs(point.y) <= p.values[1] &&
           std::abs(point.z) <= p.values[2];
}

glm::vec3 BoxCollider::LocalHalfExtents(const ColliderShapeParams& p) const {
    return {p.values[0], p.values[1], p.values[2]};
}

// ---- sphere ----

ColliderShapeParams SphereCollider::ShapeParams(const glm::vec3& absScale) const {
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    return {{std::abs(radius) * std::max({absScale.x, absScale.y, absScale.z}), 0, 0, 0}, 0};
}

ColliderShape SphereCollider::BuildShape(const ColliderShapeParams& p) const {
    ColliderShape built;
    if (p.values[0] < kMinDimension) return built;
    // No margin is set here, because Bullet treats a sphere's whole radius as its margin.
    built.shape = std::make_unique<btSphereShape>(p.values[0]);
    return built;
}

bool SphereCollider::ContainsLocal(const glm::vec3& point, const ColliderShapeParams& p) const {
    // Comparing squares spares the square root; it holds because ShapeParams never yields a
    // negative radius.
    return glm::dot(point, point) <= p.values[0] * p.values[0];
}

glm::vec3 SphereCollider::LocalHalfExtents(const ColliderShapeParams& p) const {
    return glm::vec3(p.values[0]);
}

// ---- capsule ----

ColliderShapeParams CapsuleParams(float radius, float height, int axis, const glm::vec3& absScale) {
    // Keeps an out-of-range axis from indexing past the vector: 7 becomes 2, -1 becomes 0.
    axis = std::clamp(axis, 0, 2);
    const float along = absScale[axis];
    const float across = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
    const float r = std::abs(radius) * across;
    // The height includes both round caps, so the radius comes off each half. Radius 0.5 and
    // height 2 on axis 1 at scale (1, 2, 3) give r = 1.5 and 2 * 2 * 0.5 - 1.5 = 0.5. A height
    // below the diameter gives 0, which leaves a sphere of radius r.
    const float halfSegment = std::max(0.0f, std::abs(height) * along * 0.5f - r);
    return {{r, halfSegment, static_cast<float>(axis), 0.0f}, 0};
}

ColliderShape BuildCapsuleShape(const ColliderShapeParams& p) {
    ColliderShape built;
    const float r = p.values[0];
    if (r < kMinDimension) return built;
    // Bullet wants the distance between the cap centres, not the full height: a half segment of
    // 0.5 becomes 1. Zero is fine, so only the radius is tested above.
    const float segment = p.values[1] * 2.0f;
    switch (static_cast<int>(p.values[2])) {
        case 0:
            built.shape = std::make_unique<btCapsuleShapeX>(r, segment);
            break;
        case 2:
            built.shape = std::make_unique<btCapsuleShapeZ>(r, segment);
            break;
        // Axis 1: Bullet's plain capsule stands along Y.
        default:
            built.shape = std::make_unique<btCapsuleShape>(r, segment);
            break;
    }
    return built;
}

bool CapsuleContains(const glm::vec3& point, const ColliderShapeParams& p) {
    const int axis = static_cast<int>(p.values[2]);
    glm::vec3 nearest{0.0f};
    // Finds the closest point on the middle segment; the capsule is everything within the radius
    // of it. With r = 1.5 and half segment 0.5 along Y, (0, 1.9, 0) is 1.4 away and inside, while
    // (1.2, 1.5, 0) has squared distance 2.44 against 2.25 and is outside.
    nearest[axis] = std::clamp(point[axis], -p.values[1], p.values[1]);
    const glm::vec3 d = point - nearest;
    return glm::dot(d, d) <= p.values[0] * p.values[0];
}

glm::vec3 CapsuleHalfExtents(const ColliderShapeParams& p) {
    glm::vec3 e(p.values[0]);
    // Only the long axis gains the segment: r = 1.5 and half segment 0.5 along Y give (1.5, 2,
    // 1.5).
    e[static_cast<int>(p.values[2])] += p.values[1];
    return e;
}

ColliderShapeParams CapsuleCollider::ShapeParams(const glm::vec3& absScale) const {
    return CapsuleParams(radius, height, direction, absScale);
}
ColliderShape CapsuleCollider::BuildShape(const ColliderShapeParams& p) const {
    return BuildCapsuleShape(p);
}
bool CapsuleCollider::ContainsLocal(const glm::vec3& point, const ColliderShapeParams& p) const {
    return CapsuleContains(point, p);
}
glm::vec3 CapsuleCollider::LocalHalfExtents(const ColliderShapeParams& p) const {
    return CapsuleHalfExtents(p);
}

// ---- character controller capsule (always upright) ----

ColliderShapeParams CharacterController::ShapeParams(const glm::vec3& absScale) const {
    // Only radius and height reach the shape; slopeLimit, skinWidth and minMoveDistance play no
    // part in these values.
    return CapsuleParams(radius, height, 1, absScale);
}
ColliderShape CharacterController::BuildShape(const ColliderShapeParams& p) const {
    return BuildCapsuleShape(p);
}
bool CharacterController::ContainsLocal(const glm::vec3& point, const ColliderShapeParams& p) const {
    return CapsuleContains(point, p);
}
glm::vec3 CharacterController::LocalHalfExtents(const ColliderShapeParams& p) const {
    return CapsuleHalfExtents(p);
}

// ---- triangle mesh ----

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("MeshCollider: index count " + std::to_string(indices.size()) + " is not a multiple of 3");
        // Cuts the incomplete last triangle, 7 indices to 6, so that the loops over triples never
        // read past the end.
        indices.resize(indices.size() - indices.size() % 3);
    }
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    size_t dropped = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // Each index is checked once here; BuildShape then looks up vertices_ without a check of
        // its own.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (dropped > 0)
        Log::Error("MeshCollider: dropped " + std::to_string(dropped) + " triangles with bad indices");
    // Vertices are stored whole, even those no kept triangle uses, so the indices need no
    // renumbering. LocalHalfExtents therefore counts the unused ones too.
    vertices_ = std::move(vertices);
    indices_ = std::move(kept);
    // ShapeParams carries this number, so new geometry gives different params even when the scale
    // is unchanged.
    ++version_;
}

void MeshCollider::SetMesh(const Mesh& mesh) {
    // The mesh's vertices are copied, so later edits to it reach the collider only through another
    // SetMesh.
    SetMesh(mesh.vertices, mesh.triangles());
}

ColliderShapeParams MeshCollider::ShapeParams(const glm::vec3& absScale) const {
    return {{absScale.x, absScale.y, absScale.z, 0.0f}, version_};
}

ColliderShape MeshCollider::BuildShape(const ColliderShapeParams& p) const {
    ColliderShape built;
    // The values are scale factors here, not sizes: an axis scaled to almost zero would flatten
    // the triangles.
    if (indices_.empty() || std::min({p.values[0], p.values[1], p.values[2]}) < kMinDimension) return built;
    const glm::vec3 scale(p.values[0], p.values[1], p.values[2]);
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < indices_.size(); i += 3) {
        const glm::vec3 a = vertices_[indices_[i]] * scale;
        const glm::vec3 b = vertices_[indices_[i + 1]] * scale;
        const glm::vec3 c = vertices_[indices_[i + 2]] * scale;
        // The scale is baked into the corners, so the shape needs no scaling of its own. False
        // skips Bullet's search for duplicate vertices.
        mesh->addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z), btVector3(c.x, c.y, c.z),
                          false);
    }
    // Building the shape also builds its search tree, so the triangles must be added first. Bullet
    // keeps the bare pointer without owning it: built.mesh has to live as long as the shape.
    // Moving the unique_ptr leaves the address as it is.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    built.mesh = std::move(mesh);
    return built;
}

bool MeshCollider::ContainsLocal(const glm::vec3&, const ColliderShapeParams&) const {
    // A triangle mesh is treated as a surface with no inside, so no point is ever contained.
    return false;
}

void MeshCollider::AppendLocalTriangles(const ColliderShapeParams& p, std::vector<glm::vec3>& vertices,
                                        std::vector<int>& indices) const {
    const glm::vec3 scale(p.values[0], p.values[1], p.values[2]);
    // Taken before the vertices are appended, so that several colliders can share one buffer: with
    // 8 vertices already there, index 2 becomes 10.
    const int base = static_cast<int>(vertices.size());
    for (const glm::vec3& v : vertices_) vertices.push_back(v * scale);
    for (uint32_t index : indices_) indices.push_back(base + static_cast<int>(index));
}

glm::vec3 MeshCollider::LocalHalfExtents(const ColliderShapeParams& p) const {
    // Half size of the box around the scaled vertices, measured from the object's origin.
    glm::vec3 e{0.0f};
    const glm::vec3 scale(p.values[0], p.values[1], p.values[2]);
    // Vertices with x from 1 to 3 give 3, not 1, because the extents must reach the farthest
    // vertex from the origin. Without vertices the result is zero.
    for (const glm::vec3& v : vertices_) e = glm::max(e, glm::abs(v * scale));
    return e;
}

}  // namespace engine
