#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/window/Window.h"

namespace engine {

class Scene;

// Renders scenes into an image without showing anything: a hidden window for the context (SDL's offscreen
// driver when there is no display) and a framebuffer object that is read back.
class OffscreenRenderer {
public:
    // False (logged) when no OpenGL 3.3 context can be made here.
    bool Init();
    bool available() const { return renderer_.ready(); }
    // Every camera of the scene at this size; RGBA8, top row first. Empty when unavailable.
    std::vector<uint8_t> Render(Scene& scene, int width, int height);
    GLRenderer& renderer() { return renderer_; }

private:
    Window window_;
    GLRenderer renderer_;
    Framebuffer target_;
};

}  // namespace engine
