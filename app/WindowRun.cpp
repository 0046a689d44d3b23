#include "WindowRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/flow/GameManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/UIOverlay.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kScreenshotFrameTime = 1.0f / 60.0f;
// Longest a screenshot waits for the game flow to start (consent, save loaded): 10 s of game.
constexpr int kMaxStartFrames = 600;
// Frames run after the start before the shot: the screens' show animation (0.25 s) and texts that arrive a
// frame or two late (the string table, the right-to-left switch) have finished by then.
constexpr int kSettleFrames = 30;

// Unsets the global render backend when the renderer goes away.
struct BackendScope {
    explicit BackendScope(engine::RenderBackend* backend) { engine::RenderSystem::SetBackend(backend); }
    ~BackendScope() { engine::RenderSystem::SetBackend(nullptr); }
};

// The GL context is never destroyed before exit: Mesa's software driver leaks a little on context
// teardown, which the sanitizer builds would report as the game's own leak.
struct WindowGraphics {
    engine::Window window;
    engine::GLRenderer renderer;
};
WindowGraphics& Graphics() {
    static auto* graphics = new WindowGraphics();
    return *graphics;
}

// Runs at least the asked frames. A scene with the game flow (the start scene) runs on until the game has
// started and then settles, so the shot shows the welcome card or the running store with its values, never
// the frames before them.
void RunUntilShown(engine::Loop& loop, int frames) {
    auto waiting = [] {
        GameManager* game = GameManager::Instance.get();
        return game && game->ShouldStart;
    };
    loop.Step(kScreenshotFrameTime);  // the scene's objects wake on their first frame
    int ran = 1;
    for (; waiting() && ran < kMaxStartFrames; ++ran) loop.Step(kScreenshotFrameTime);
    if (waiting())
        engine::Log::Error("The game did not start within " + std::to_string(kMaxStartFrames) +
                           " frames; the screenshot shows it as it is");
    int rest = frames - ran;
    if (GameManager::Instance.get()) rest = std::max(rest, kSettleFrames);
    for (int i = 0; i < rest; ++i) loop.Step(kScreenshotFrameTime);
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    if (!engine::Window::HasDisplay()) {
        engine::Log::Error("No display to open the game window on; run with --headless or --screenshot FILE");
        return 1;
    }
    // The window and its context live until the process ends (see Graphics()).
    auto& [window, renderer] = Graphics();
    if (!window.Open({"Grocella", kWidth, kHeight, true, false, true})) return 1;
    if (!renderer.Init()) return 1;
    BackendScope backend(&renderer);
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);

    engine::Loop loop;
    engine::Time::setTargetFrameRate(60);
    if (!engine::SceneFile::Load(loop.scene(), options.scene)) return 1;
    loop.platformEvents = [&] {
        window.PumpEvents(loop);
        renderer.SetTarget(0, window.drawableWidth(), window.drawableHeight());
    };

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    while (!window.quitRequested() && (options.frames < 0 || frames < options.frames)) {
        auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        // A stall (a dragged window, a debugger) is not replayed as one huge step.
        loop.Step(std::clamp(delta, 0.0f, 0.1f));
        engine::ui::DrawInterface(loop.scene(), {window.drawableWidth(), window.drawableHeight()});
        window.SwapBuffers();
        ++frames;
        int target = engine::Time::targetFrameRate();
        if (target > 0) {
            auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / target));
            if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
        }
    }
    // Closing the window reported the focus loss already; a frame limit or a signal leaves the same way.
    if (!window.quitRequested()) loop.SetFocus(false);
    // The interface's GL objects go while their context is still current.
    engine::ui::ShutdownInterfaceDrawing();
    return 0;
}

int RunScreenshot(const AppOptions& options) {
    engine::AudioMixer::Instance().UseNullBackend();
    static auto* kept = new engine::OffscreenRenderer();  // lives until the process ends (see Graphics())
    engine::OffscreenRenderer& offscreen = *kept;
    if (!offscreen.Init()) {
        engine::Log::Error("No OpenGL context for the screenshot");
        return 1;
    }
    engine::Screen::SetSize(kWidth, kHeight);
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    engine::Loop loop;
    engine::Time::setTargetFrameRate(60);
    if (!engine::SceneFile::Load(loop.scene(), options.scene)) return 1;
    RunUntilShown(loop, options.frames > 0 ? options.frames : 1);
    // The interface is part of what the player sees.
    offscreen.renderer().overlay = [&loop](int width, int height) {
        engine::ui::DrawInterface(loop.scene(), {width, height});
    };
    auto pixels = offscreen.Render(loop.scene(), kWidth, kHeight);
    offscreen.renderer().overlay = nullptr;
    engine::ui::ShutdownInterfaceDrawing();
    loop.SetFocus(false);
    return engine::Screenshot::WritePng(options.screenshotPath, kWidth, kHeight, pixels) ? 0 : 1;
}
