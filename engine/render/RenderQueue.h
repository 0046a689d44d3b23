#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class Outline;
class Renderer;
class RenderSystem;

// What one camera draws in a frame, worked out from the render system's lists without a GPU: the opaque
// meshes batched and nearest first, the decals, the transparent and dynamic pieces back to front, the
// outlines, the lights in the order they are used, and every instance matrix in the order the backend uploads
// them.
class RenderQueue {
public:
    // Something drawn after the opaque pass, ordered by sorting order then distance from the camera; a mesh
    // names its instance matrix.
    struct Item {
        Renderer* renderer = nullptr;
        int sortingOrder = 0;
        float distance = 0;
        uint32_t instance = 0;
    };
    // An enabled outline and the meshes it draws, with their instance matrices.
    struct OutlineDraw {
        const Outline* outline = nullptr;
        std::vector<std::pair<MeshRenderer*, uint32_t>> parts;
    };

    // Culls against the view-projection and sorts; a renderer on a layer the camera leaves out is skipped.
    void Build(const RenderSystem& system, const Camera& camera, const glm::mat4& viewProjection);

    const DrawList& opaque() const { return opaque_; }
    const std::vector<Item>& decals() const { return decals_; }
    const std::vector<Item>& blended() const { return blended_; }
    const std::vector<OutlineDraw>& outlines() const { return outlines_; }
    // Enabled lights the camera sees, directional ones first.
    const std::vector<Light*>& lights() const { return lights_; }
    // The opaque batches' matrices, then the single draws'.
    const std::vector<glm::mat4>& instances() const { return instances_; }
    // Renderers left out because they are outside the view.
    int culled() const { return culled_; }

private:
    uint32_t AddInstance(const glm::mat4& model);

    DrawList opaque_;
    std::vector<Item> decals_, blended_;
    std::vector<OutlineDraw> outlines_;
    std::vector<Light*> lights_;
    std::vector<glm::mat4> instances_;
    int culled_ = 0;
};

}  // namespace engine
