#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/scene/SceneFile.h"

namespace {

// The offscreen context lives for the whole run (closing it unloads the GL driver).
engine::OffscreenRenderer* Offscreen() {
    static engine::OffscreenRenderer* renderer = [] {
        auto* made = new engine::OffscreenRenderer();
        made->Init();
        return made;
    }();
    return renderer->available() ? renderer : nullptr;
}

// Drawing the start scene from the player's eye at 1280x720 into a framebuffer, waiting for the GPU.
void BM_StoreSceneRender1280x720(benchmark::State& state) {
    engine::AudioMixer::Instance().UseNullBackend();
    engine::OffscreenRenderer* offscreen = Offscreen();
    if (!offscreen) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::Loop loop;
    engine::SceneFile::Load(loop.scene(), "scenes/Store.json");
    loop.Step(1.0f / 60.0f);
    offscreen->Render(loop.scene(), 16, 16);  // makes the context current and uploads the meshes
    engine::Framebuffer target;
    target.Resize(1280, 720);
    engine::GLRenderer& renderer = offscreen->renderer();
    renderer.SetTarget(target.id(), 1280, 720);
    for (auto _ : state) {
        renderer.RenderScene(loop.scene());
        glFinish();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_StoreSceneRender1280x720)->Unit(benchmark::kMillisecond);

// One frame of the start scene with no render backend (the headless run).
void BM_StoreSceneHeadlessFrame(benchmark::State& state) {
    engine::AudioMixer::Instance().UseNullBackend();
    engine::RenderSystem::SetBackend(nullptr);
    engine::Loop loop;
    engine::SceneFile::Load(loop.scene(), "scenes/Store.json");
    for (auto _ : state) loop.Step(1.0f / 60.0f);
}
BENCHMARK(BM_StoreSceneHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
