#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

namespace engine {

class Material;
class Mesh;
class MeshRenderer;

// One camera's opaque meshes for a frame, put in drawing order. Meshes that share a mesh, sub-mesh, material
// and handedness (mirrored or not, kept apart only for closed meshes) form a batch drawn as one instanced
// draw; batches go nearest first and each batch's instances nearest first, so the depth test rejects hidden
// pixels before they are shaded.
class DrawList {
public:
    // Meshes one camera draws in a frame at most; more are refused with a warning.
    static constexpr size_t kMaxItems = size_t{1} << 20;

    struct Batch {
        MeshRenderer* renderer = nullptr;  // the nearest instance's renderer (its filter holds the mesh)
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        const Material* material = nullptr;
        uint32_t first = 0;  // range in the matrices Sort wrote
        uint32_t count = 0;
        bool mirrored = false;  // a closed mesh whose matrices turn it inside out (negative determinant)
    };

    void Clear();
    // One sub-mesh of a renderer drawn with this model matrix at this squared distance from the camera.
    void Add(MeshRenderer* renderer, const Mesh* mesh, int subMesh, const Material* material,
             const glm::mat4& matrix, float distanceSquared, bool mirrored = false);
    // Groups and orders what was added; fills batches() and appends the instance matrices, batch after batch,
    // to the given list (a batch's first counts from the list's start).
    void Sort(std::vector<glm::mat4>& matrices);

    size_t size() const { return keys_.size(); }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Slot {
        const Mesh* mesh;
        const Material* material;
        int subMesh;
        bool mirrored;
        uint32_t batch;  // 0 for an empty slot, else batch index + 1
    };

    uint32_t BatchOf(const Mesh* mesh, int subMesh, const Material* material, bool mirrored);
    void GrowSlots();

    // Per item, in the order added: its sort word (batch, coarse distance, index), renderer and matrix.
    std::vector<uint64_t> keys_, scratch_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<glm::mat4> matrices_;
    std::vector<Batch> batches_, sortedBatches_;
    std::vector<Slot> slots_;  // open-addressing table from (mesh, sub-mesh, material) to batch
    std::vector<uint32_t> batchOrder_;
    uint32_t lastBatch_ = 0;
    bool refusedThisFrame_ = false;
};

}  // namespace engine
