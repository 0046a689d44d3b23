#pragma once
#include <glm/glm.hpp>

struct ImDrawData;

namespace engine::ui {

class UIAtlas;

// Draws the interface's Dear ImGui draw data with OpenGL 3.3 (through libepoxy) into the current framebuffer:
// alpha blending, scissor clipping, one texture (the atlas). Needs a current GL context for every call; the
// renderer that owns the context calls Render after the scene.
class UIGLRenderer {
public:
    UIGLRenderer() = default;
    ~UIGLRenderer();
    UIGLRenderer(const UIGLRenderer&) = delete;
    UIGLRenderer& operator=(const UIGLRenderer&) = delete;

    // Compiles the shaders and uploads the atlas; false (logged) on a GL failure.
    bool Init(const UIAtlas& atlas);
    void Render(const ImDrawData& data, glm::ivec2 framebufferSize);
    // Frees the GL objects (the context must still be current).
    void Shutdown();
    bool ready() const { return program_ != 0; }

private:
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, texture_ = 0;
    int projection_ = -1, sampler_ = -1;
};

}  // namespace engine::ui
