/*
 * Draws a scene through GLRenderer into a framebuffer object and reads the pixels back; Init has
 * to succeed first, because it opens the small hidden window that supplies the OpenGL context.
 */
#include "engine/render/gl/OffscreenRenderer.h"

#include <epoxy/gl.h>

namespace engine {

bool OffscreenRenderer::Init() {
    if (available()) return true;
    Window::Options options;
    options.title = "Grocella offscreen";
    options.width = 64;
    options.height = 64;
    options.hidden = true;
    options.resizable = false;
    options.vsync = false;
    if (!window_.Open(options)) return false;
    return renderer_.Init();
}

std::vector<uint8_t> OffscreenRenderer::Render(Scene& scene, int width, int height) {
    if (!available()) return {};
    // GL calls go to whichever context is current, and another window may have taken that place
    // since the last call.
    window_.MakeCurrent();
    if (!target_.Resize(width, height)) return {};
    renderer_.SetTarget(target_.id(), target_.width(), target_.height());
    renderer_.RenderScene(scene);
    glFinish();
    return target_.ReadPixels();
}

}  // namespace engine
