/*
 * Builds a closed frustum mesh in code and hands it to the object's mesh filter and, if there is
 * one, its mesh collider. Create must come before Refresh, because it sets the mesh that Refresh
 * rewrites. The same builder also shapes a separate cylinder for the static collider. Meshes are
 * rewritten in place, so whatever else shares one sees the new shape too.
 */
#include "world/machines/DynamicConicalFrustum.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

static const auto reg =
    engine::RegisterComponent<DynamicConicalFrustum>("DynamicConicalFrustum")
        .Field("meshFilter", &DynamicConicalFrustum::meshFilter)
        .Field("meshCollider", &DynamicConicalFrustum::meshCollider)
        .Field("_height", &DynamicConicalFrustum::_height)
        .Field("_bottomRadius", &DynamicConicalFrustum::_bottomRadius)
        .Field("_topRadius", &DynamicConicalFrustum::_topRadius)
        .Field("nbSides", &DynamicConicalFrustum::nbSides)
        .Field("_colliderRadius", &DynamicConicalFrustum::_colliderRadius)
        .Field("_colliderHeight", &DynamicConicalFrustum::_colliderHeight)
        .Field("_staticColliderMeshFilter", &DynamicConicalFrustum::_staticColliderMeshFilter);

namespace {
// A frustum of more sides than this is refused: the liquid needs no finer circle.
constexpr int kMaxSides = 256;
}  // namespace

void DynamicConicalFrustum::Awake() {
    Create();
    Refresh();
}

void DynamicConicalFrustum::Create() {
    if (!meshFilter) {
        meshFilter = gameObject()->GetComponent<engine::MeshFilter>();
        if (!meshFilter) meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
    }
    // The standard material is given only to a renderer added here; an existing renderer keeps its
    // own.
    if (!gameObject()->GetComponent<engine::MeshRenderer>())
        gameObject()->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
            std::make_shared<engine::Material>("Standard"));
    // A mesh already on the filter is reused, so calling this again through UpdateMesh does not
    // replace it.
    mesh = meshFilter->sharedMesh();
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    meshFilter->setSharedMesh(mesh);
}

void DynamicConicalFrustum::Refresh() {
    RecreateFrustum(mesh.get(), nbSides, _height, _bottomRadius, _topRadius);
    // The collider is handed the mesh again after each rebuild, since the vertices it was given
    // before have changed.
    if (engine::MeshCollider* collider = meshCollider.get(); collider && mesh) collider->SetMesh(*mesh);
}

void DynamicConicalFrustum::UpdateMesh() {
    Create();
    Refresh();
}

void DynamicConicalFrustum::UpdateStaticCollider() {
    engine::MeshFilter* filter = _staticColliderMeshFilter.get();
    if (!filter) return;
    std::shared_ptr<engine::Mesh> shared = filter->sharedMesh();
    if (!shared) {
        shared = std::make_shared<engine::Mesh>();
        filter->setSharedMesh(shared);
    }
    // Passing one radius for both ends makes a cylinder. It shares nbSides with the liquid, so the
    // same side limits apply.
    RecreateFrustum(shared.get(), nbSides, _colliderHeight, _colliderRadius, _colliderRadius);
}

void DynamicConicalFrustum::RecreateFrustum(engine::Mesh* mesh, int n, float height, float rb, float rt) {
    if (!mesh) return;
    // The check comes before Clear, so a refused side count leaves the previous shape in place.
    if (n < 3 || n > kMaxSides) {
        engine::Log::Error("DynamicConicalFrustum: " + std::to_string(n) + " sides refused (3 to " +
                           std::to_string(kMaxSides) + ")");
        return;
    }
    const auto ring = [n](int k, float radius, float y) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(n);
        return glm::vec3(std::cos(a) * radius, y, std::sin(a) * radius);
    };
    const auto u = [](int value) { return static_cast<uint32_t>(value); };
    mesh->Clear();
    std::vector<glm::vec3> vertices;
    // Two caps of n + 1 vertices and n + 1 side pairs make 4n + 4, or 76 for 18 sides. The bottom
    // centre is 0 and its ring 1 to n; the top centre is n + 1 and its ring n + 2 to 2n + 1.
    vertices.reserve(static_cast<size_t>(4 * n + 4));
    vertices.emplace_back(0.0f);
    for (int k = 1; k <= n; ++k) vertices.push_back(ring(k, rb, 0.0f));
    vertices.emplace_back(0.0f, height, 0.0f);
    for (int k = 1; k <= n; ++k) vertices.push_back(ring(k, rt, height));
    // The side has its own vertices from 2n + 2 on, top then bottom, so that recalculated normals
    // do not blend the side with the flat caps.
    for (int k = 0; k < n; ++k) {
        vertices.push_back(ring(k, rt, height));
        vertices.push_back(ring(k, rb, 0.0f));
    }
    // The first side pair is repeated at the end, so the last quad can use t + 2 and t + 3 without
    // wrapping: with 18 sides, t = 72 reaches 74 and 75.
    vertices.push_back(vertices[static_cast<size_t>(2 * n + 2)]);
    vertices.push_back(vertices[static_cast<size_t>(2 * n + 3)]);

    std::vector<uint32_t> triangles;
    triangles.reserve(static_cast<size_t>(12 * n + 3));
    const auto add = [&](int a, int b, int c) {
        triangles.push_back(u(a));
        triangles.push_back(u(b));
        triangles.push_back(u(c));
    };
    for (int k = 1; k < n; ++k) add(0, k, k + 1);
    add(0, n, 1);
    for (int k = n + 1; k <= 2 * n; ++k) add(k + 1, k, n + 1);
    add(n + 2, 2 * n + 1, n + 1);
    for (int t = 2 * n + 2; t <= 4 * n; t += 2) {
        add(t + 2, t + 1, t);
        add(t + 2, t + 3, t + 1);
    }
    mesh->vertices = std::move(vertices);
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    mesh->MarkChanged();
}
