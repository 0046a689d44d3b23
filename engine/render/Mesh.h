#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Bounds.h"

namespace engine {

class Mesh;

// One mesh with its placement, as handed to Mesh::Combine.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1.0f};
    int subMeshIndex = -1;  // -1 takes every sub-mesh
};

// Triangle mesh: shared vertex streams and one index list per sub-mesh (one material slot each).
class Mesh {
public:
    // Caps keep a runaway procedural mesh from eating memory.
    static constexpr size_t kMaxVertices = 4'000'000;

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;  // optional; empty means white

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void setSubMeshCount(int count);
    // Indices of one sub-mesh; empty for an index out of range (logged).
    const std::vector<uint32_t>& GetTriangles(int subMesh = 0) const;
    // Replaces one sub-mesh's triangles; indices past the vertex count are refused with an error.
    bool SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
    // All triangles of every sub-mesh.
    std::vector<uint32_t> triangles() const;
    size_t indexCount() const;

    void Clear();
    void RecalculateBounds();
    void RecalculateNormals();
    const Bounds& bounds() const { return bounds_; }
    // Bumped on every change so the GPU copy knows when to upload again.
    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    // Merges meshes into one, with their transforms applied; one sub-mesh each unless mergeSubMeshes.
    static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& parts,
                                         bool mergeSubMeshes = true);

private:
    std::vector<std::vector<uint32_t>> subMeshes_{1};
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
