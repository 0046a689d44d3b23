#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <glm/vector_relational.hpp>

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
    static constexpr size_t kMaxLods = 4;

    // A coarser version of the mesh, drawn in its place while the mesh spans at most maxPixels on screen (its
    // widest extent along the measured axes).
    struct Lod {
        std::shared_ptr<const Mesh> mesh;
        float maxPixels = 0;
    };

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

    // Replaces the coarser levels, measured along the given local axes (for a round mesh, those it is round
    // in: parts nested around each other then never draw a coarser outer part over a finer inner one). A
    // level without a mesh, with another sub-mesh count or past kMaxLods is refused (logged). The levels
    // stand for the mesh as it is now: once it changes they are no longer drawn.
    void SetLods(std::vector<Lod> lods, glm::bvec3 measuredAxes = glm::bvec3(true));
    // Marks the mesh, as it is now, a closed shell seen only from outside: faces turned away from the camera
    // may be skipped. A change to the mesh clears the mark.
    void MarkClosed() { closedVersion_ = version_; }
    bool closed() const { return closedVersion_ == version_; }
    // The levels that still stand for this mesh, finest first; empty once the mesh has changed.
    const std::vector<Lod>& lods() const;
    // What to draw when the mesh covers this many pixels across: the coarsest level allowed at that size, or
    // the mesh itself.
    const Mesh& ForPixelSize(float pixels) const;
    // How far the mesh spans in world units, drawn with this model matrix, along the measured axes.
    float LodSpan(const glm::mat4& model) const;

    // Merges meshes into one, with their transforms applied; one sub-mesh each unless mergeSubMeshes.
    static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& parts,
                                         bool mergeSubMeshes = true);

private:
    std::vector<std::vector<uint32_t>> subMeshes_{1};
    Bounds bounds_;
    uint64_t version_ = 1;
    std::vector<Lod> lods_;
    uint64_t lodsVersion_ = 0;  // the version the levels were made for
    glm::bvec3 lodAxes_{true};
    uint64_t closedVersion_ = 0;  // the version MarkClosed saw
};

}  // namespace engine
