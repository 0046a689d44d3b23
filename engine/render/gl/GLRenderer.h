#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;
class Scene;
class Texture;

// Draws scenes with OpenGL 3.3 core: lit meshes (ambient plus up to eight lights), decals, transparent
// meshes, sprites, lines and particles back to front, then outlines. Needs a current context for everything
// but construction. The world is left-handed; the projection maps it straight to GL clip space.
class GLRenderer : public RenderBackend {
public:
    static constexpr int kMaxLights = 8;

    struct Stats {
        int drawCalls = 0;
        long triangles = 0;
        int culled = 0;  // renderers outside the view
    };

    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Compiles the shaders; false (logged) without a usable context.
    bool Init();
    bool ready() const { return program_ != 0; }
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
    struct GpuMesh;
    struct GpuTexture;
    struct Vertex;
    struct DrawItem;

    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    unsigned TextureId(const std::shared_ptr<Texture>& texture);
    void UseMaterial(const Material* material, bool forceUnlit);
    void DrawMesh(GpuMesh& mesh, int subMesh, const glm::mat4& model);
    void DrawDynamic(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);
    void DrawRendererItem(const DrawItem& item, const Camera& camera);
    void DrawOutlines(Scene& scene, const Camera& camera, int width, int height);
    void SetLights(Scene& scene, const Camera& camera);
    void Collect();

    unsigned program_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0, streamEbo_ = 0;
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
