#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshFilter;
}  // namespace engine

// A procedural cone frustum (a cylinder when both radii match) on the object's mesh filter: the liquid body
// inside a cup, reshaped as the cup fills.
class DynamicConicalFrustum : public engine::Component {
public:
    // Receives the mesh; found or added on creation.
    engine::Ref<engine::MeshFilter> meshFilter;
    // Optional collider sharing the mesh.
    engine::Ref<engine::MeshCollider> meshCollider;
    float _height = 1.0f;
    float _bottomRadius = 0.25f;
    float _topRadius = 0.05f;
    int nbSides = 18;
    // The static collider cylinder.
    float _colliderRadius = 0.05f;
    float _colliderHeight = 1.0f;
    engine::Ref<engine::MeshFilter> _staticColliderMeshFilter;
    std::shared_ptr<engine::Mesh> mesh;

    void Awake() override;

    // Rebuilds the mesh from the current height and radii.
    void Refresh();
    // Runs the creation step again, then rebuilds.
    void UpdateMesh();
    void UpdateStaticCollider();
    // Rebuilds mesh as a frustum of sides sides (at least 3); nothing without a mesh.
    static void RecreateFrustum(engine::Mesh* mesh, int sides, float height, float bottomRadius,
                                float topRadius);

private:
    void Create();
};
