#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UIOverlay.h"

constexpr int kScenePictureWidth = 1280, kScenePictureHeight = 720;

// What the player sees, the interface over the scene, in RGBA rows from the top down; empty when no OpenGL
// context can be had.
inline std::vector<uint8_t> ScenePicture(engine::Loop& loop) {
    engine::OffscreenRenderer& renderer = TestRenderer();
    if (!renderer.available()) return {};
    renderer.renderer().overlay = [&loop](int width, int height) {
        engine::ui::DrawInterface(loop.scene(), {width, height});
    };
    auto image = renderer.Render(loop.scene(), kScenePictureWidth, kScenePictureHeight);
    renderer.renderer().overlay = nullptr;
    engine::ui::ShutdownInterfaceDrawing();
    return image;
}

// Writes the player's view to the PNG file when a picture can be had.
inline void WriteScenePicture(engine::Loop& loop, const std::string& path) {
    const auto image = ScenePicture(loop);
    if (!image.empty()) engine::Screenshot::WritePng(path, kScenePictureWidth, kScenePictureHeight, image);
}

// Writes what the player sees to $GROCELLA_TEST_SCREENSHOT_DIR/<name>.png when that variable is set and an
// OpenGL context can be had; otherwise does nothing. For looking at a test's scene.
inline void SceneScreenshot(engine::Loop& loop, const std::string& name) {
    if (const char* folder = std::getenv("GROCELLA_TEST_SCREENSHOT_DIR"))
        WriteScenePicture(loop, std::string(folder) + "/" + name + ".png");
}
