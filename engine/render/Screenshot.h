#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class GLRenderer;
class Scene;

// Saving rendered frames as PNG files.
class Screenshot {
public:
    // RGBA8 pixels, top row first; false (logged) when the size does not match or the file cannot be written.
    static bool WritePng(const std::filesystem::path& file, int width, int height,
                         const std::vector<uint8_t>& rgba);
    // Draws the scene with the renderer (its context current) into an offscreen buffer and saves it.
    static bool Capture(GLRenderer& renderer, Scene& scene, int width, int height,
                        const std::filesystem::path& file);
};

}  // namespace engine
