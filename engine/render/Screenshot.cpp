/*
 * Renders a scene into an offscreen framebuffer, reads the pixels back and writes them as a PNG.
 * Capture passes its result to WritePng, which can also be used alone with pixels from elsewhere.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GLRenderer.h"

namespace engine {

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height,
                          const std::vector<uint8_t>& rgba) {
    // Four bytes per pixel: a 2x3 image needs exactly 24. The product is worked out in size_t, so
    // large sizes do not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("Screenshot: pixel data does not match " + std::to_string(width) + "x" +
                   std::to_string(height));
        return false;
    }
    std::error_code error;
    // The error_code overload reports failure without throwing; a folder that could not be made
    // shows up when the write below fails.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Screenshot: could not write '" + file.string() + "'");
        return false;
    }
    Log::Info("Screenshot written to '" + file.string() + "'");
    return true;
}

bool Screenshot::Capture(GLRenderer& renderer, Scene& scene, int width, int height,
                         const std::filesystem::path& file) {
    if (!renderer.ready()) {
        Log::Error("Screenshot: no renderer");
        return false;
    }
    Framebuffer target;
    if (!target.Resize(width, height)) return false;
    renderer.SetTarget(target.id(), target.width(), target.height());
    renderer.RenderScene(scene);
    // Waits until the GPU has finished drawing.
    glFinish();
    auto pixels = target.ReadPixels();
    return WritePng(file, target.width(), target.height(), pixels);
}

}  // namespace engine
