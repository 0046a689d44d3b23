#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// A static triangle surface in the object's local space. Triangles are wound clockwise seen from their front
// (the engine's convention); ray casts hit front faces only.
class MeshCollider : public Collider {
public:
    // Replaces the surface; indices are triples into vertices (out-of-range triples are dropped with an
    // error).
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    // Takes the surface of a render mesh (all of its sub-meshes).
    void SetMesh(const Mesh& mesh);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

protected:
    ColliderShapeParams ShapeParams(const glm::vec3& absScale) const override;
    ColliderShape BuildShape(const ColliderShapeParams& params) const override;
    bool ContainsLocal(const glm::vec3& point, const ColliderShapeParams& params) const override;
    void AppendLocalTriangles(const ColliderShapeParams& params, std::vector<glm::vec3>& vertices,
                              std::vector<int>& indices) const override;
    glm::vec3 LocalHalfExtents(const ColliderShapeParams& params) const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
    uint64_t version_ = 0;
};

}  // namespace engine
