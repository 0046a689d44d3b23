#pragma once
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/ui/UIOverlay.h"

// Writes what the player sees, with the interface, to $GROCELLA_TEST_SCREENSHOT_DIR/<name>.png when that
// variable is set and an OpenGL context can be had; otherwise does nothing. For looking at a test's scene.
inline void SceneScreenshot(engine::Loop& loop, const std::string& name) {
    const char* folder = std::getenv("GROCELLA_TEST_SCREENSHOT_DIR");
    if (!folder) return;
    static auto* renderer = [] {
        auto* made = new engine::OffscreenRenderer();  // kept: closing the context unloads the driver
        engine::LogCapture quiet;
        made->Init();
        return made;
    }();
    if (!renderer->available()) return;
    constexpr int kWidth = 1280, kHeight = 720;
    renderer->renderer().overlay = [&loop](int width, int height) {
        engine::ui::DrawInterface(loop.scene(), {width, height});
    };
    const auto image = renderer->Render(loop.scene(), kWidth, kHeight);
    renderer->renderer().overlay = nullptr;
    engine::ui::ShutdownInterfaceDrawing();
    engine::Screenshot::WritePng(std::string(folder) + "/" + name + ".png", kWidth, kHeight, image);
}
