#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Outline;
class Renderer;
class RenderSystem;
class Scene;
class Texture;

// Draws scenes with OpenGL 3.3 core: lit meshes (ambient plus up to eight lights; diffuse only at a quality
// level with simple lighting), instanced by mesh and material and nearest first, then decals, transparent
// meshes, sprites, lines and particles back to front, then outlines. It walks the render system's lists,
// never the scene. Needs a current context for everything but construction. The world is left-handed; the
// projection maps it straight to GL clip space.
class GLRenderer : public RenderBackend {
public:
    static constexpr int kMaxLights = 8;

    struct Stats {
        int drawCalls = 0;
        long instances = 0;  // meshes drawn by the instanced draws
        long triangles = 0;
        int culled = 0;  // renderers outside the view
    };

    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Compiles the shaders; false (logged) without a usable context.
    bool Init();
    bool ready() const { return full_ != nullptr; }
    // Where RenderScene draws: a framebuffer id (0 for the window) and its size in pixels.
    void SetTarget(unsigned framebuffer, int width, int height);
    // Every enabled camera by depth into the target, at the quality level's render scale and multisampling.
    void RenderScene(Scene& scene) override;
    // One camera into the bound framebuffer of this size.
    void DrawCamera(Scene& scene, Camera& camera, int width, int height);
    const Stats& stats() const { return stats_; }
    // Drawn over the finished frame in the target framebuffer (the UI toolkit's canvases), with its size.
    std::function<void(int width, int height)> overlay;

private:
    struct Program;
    struct GpuMesh;
    struct GpuTexture;
    struct Vertex;

    static const Material* SubMeshMaterial(const Renderer& renderer, int subMesh);
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    unsigned TextureId(const std::shared_ptr<Texture>& texture);
    void UseMaterial(const Material* material, bool forceUnlit);
    void DrawInstances(GpuMesh& mesh, int subMesh, uint32_t firstInstance, uint32_t instanceCount);
    void SetDynamicModel();
    void DrawDynamic(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);
    void DrawRendererItem(const RenderQueue::Item& item, const Camera& camera);
    // False (nothing placed) when the driver refuses the buffer.
    bool UploadInstances();
    void DrawOutlines(int width, int height);
    void SetLights();
    void ReleaseUnused();

    std::unique_ptr<Program> full_, simple_;  // full and simple lighting
    Program* program_ = nullptr;              // the one this frame draws with
    unsigned streamVao_ = 0, streamVbo_ = 0, streamEbo_ = 0;
    unsigned instanceVbo_ = 0;
    RenderQueue queue_;  // the camera being drawn
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const Texture*, std::unique_ptr<GpuTexture>> textures_;
    unsigned targetFramebuffer_ = 0;
    int targetWidth_ = 1280, targetHeight_ = 720;
    Framebuffer scaled_;
    glm::mat4 viewProj_{1.0f};
    Stats stats_;
    long frame_ = 0;
};

}  // namespace engine
