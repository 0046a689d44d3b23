#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "BenchPicture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/scene/SceneFile.h"

// Run under GALLIUM_NOOP=1 (Mesa discards the drawing), the render figures are the renderer's own CPU time
// per frame: the walk, culling, sorting and the GL calls, without the software rasterizer.
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The offscreen context lives for the whole run (closing it unloads the GL driver).
engine::OffscreenRenderer* Offscreen() {
    static engine::OffscreenRenderer* renderer = [] {
        auto* made = new engine::OffscreenRenderer();
        made->Init();
        return made;
    }();
    return renderer->available() ? renderer : nullptr;
}

std::shared_ptr<engine::Material> Colour(const std::string& name, glm::vec4 colour, float gloss) {
    auto material = std::make_shared<engine::Material>(name);
    material->color = colour;
    material->SetFloat("_Glossiness", gloss);
    return material;
}

engine::GameObject* Block(engine::Scene& scene, engine::PrimitiveType type, glm::vec3 position,
                          glm::vec3 size, const std::shared_ptr<engine::Material>& material,
                          engine::Transform* parent) {
    engine::GameObject* object = engine::Primitives::Create(scene, type, "", parent);
    object->transform().setLocalPosition(position);
    object->transform().setLocalScale(size);
    object->GetComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    return object;
}

// Four rows of ten cupboards across the store floor, each with four shelves of eight primitive products
// (boxes, cans and bottles in six colours): about 1,560 renderers over the start scene.
void FillWithCupboards(engine::Scene& scene) {
    using engine::PrimitiveType;
    const auto wood = Colour("BenchCupboard", {0.62f, 0.47f, 0.33f, 1}, 0.3f);
    const std::shared_ptr<engine::Material> goods[6] = {
        Colour("BenchRed", {0.80f, 0.18f, 0.15f, 1}, 0.4f),
        Colour("BenchYellow", {0.93f, 0.80f, 0.22f, 1}, 0.4f),
        Colour("BenchBlue", {0.20f, 0.38f, 0.78f, 1}, 0.5f),
        Colour("BenchGreen", {0.25f, 0.62f, 0.30f, 1}, 0.4f),
        Colour("BenchWhite", {0.93f, 0.93f, 0.90f, 1}, 0.6f),
        Colour("BenchBrown", {0.45f, 0.30f, 0.18f, 1}, 0.2f),
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            engine::GameObject* cupboard = scene.CreateGameObject("Cupboard");
            cupboard->transform().setPosition({-5.0f + column * 1.1f, 0.0f, 3.0f + row * 1.8f});
            engine::Transform* frame = &cupboard->transform();
            Block(scene, PrimitiveType::Cube, {0, 0.9f, 0.22f}, {1.0f, 1.8f, 0.04f}, wood, frame);
            Block(scene, PrimitiveType::Cube, {-0.48f, 0.9f, 0}, {0.04f, 1.8f, 0.48f}, wood, frame);
            Block(scene, PrimitiveType::Cube, {0.48f, 0.9f, 0}, {0.04f, 1.8f, 0.48f}, wood, frame);
            for (int shelf = 0; shelf < 4; ++shelf) {
                const float y = 0.1f + shelf * 0.45f;
                Block(scene, PrimitiveType::Cube, {0, y, 0}, {0.92f, 0.03f, 0.44f}, wood, frame);
                for (int slot = 0; slot < 8; ++slot) {
                    const int kind = (row * 10 + column + shelf * 3 + slot) % 6;
                    const float x = -0.4f + slot * 0.115f;
                    if (kind % 3 == 0)
                        Block(scene, PrimitiveType::Cube, {x, y + 0.13f, 0}, {0.09f, 0.24f, 0.2f},
                              goods[kind], frame);
                    else if (kind % 3 == 1)
                        Block(scene, PrimitiveType::Cylinder, {x, y + 0.08f, 0}, {0.08f, 0.065f, 0.08f},
                              goods[kind], frame);
                    else
                        Block(scene, PrimitiveType::Capsule, {x, y + 0.15f, 0}, {0.07f, 0.13f, 0.07f},
                              goods[kind], frame);
                }
            }
        }
    }
}

// Draws a loaded scene from its camera at 1280x720 into a framebuffer, waiting for the GPU each frame.
void RenderLoop(benchmark::State& state, engine::Loop& loop, const std::string& picture) {
    engine::OffscreenRenderer* offscreen = Offscreen();
    offscreen->Render(loop.scene(), 16, 16);  // makes the context current and uploads the meshes
    engine::Framebuffer target;
    target.Resize(kWidth, kHeight);
    engine::GLRenderer& renderer = offscreen->renderer();
    renderer.SetTarget(target.id(), kWidth, kHeight);
    for (auto _ : state) {
        renderer.RenderScene(loop.scene());
        glFinish();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    bench_picture::Keep(target, picture);
}

// The start scene from the player's eye at each quality level (0 Low, 1 Medium, 2 High).
void BM_StartSceneRender1280x720(benchmark::State& state) {
    engine::AudioMixer::Instance().UseNullBackend();
    if (!Offscreen()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const int quality = static_cast<int>(state.range(0));
    engine::Loop loop;
    engine::SceneFile::Load(loop.scene(), "scenes/Store.json");
    loop.Step(1.0f / 60.0f);
    // Set once the first frame has applied the saved settings (a first run asks for the lower resolution).
    engine::QualitySettings::SetQualityLevel(quality);
    RenderLoop(state, loop, "start-q" + std::to_string(quality));
    engine::QualitySettings::Reset();
}
BENCHMARK(BM_StartSceneRender1280x720)
    ->DenseRange(0, 2)
    ->ArgName("quality")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The start scene with 40 stocked cupboards, at the default quality.
void BM_StoreSizedSceneRender1280x720(benchmark::State& state) {
    engine::AudioMixer::Instance().UseNullBackend();
    if (!Offscreen()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::Loop loop;
    engine::SceneFile::Load(loop.scene(), "scenes/Store.json");
    FillWithCupboards(loop.scene());
    loop.Step(1.0f / 60.0f);
    RenderLoop(state, loop, "store-sized");
}
BENCHMARK(BM_StoreSizedSceneRender1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// 3,000 small cubes of four materials in a grid in front of a camera, one directional light.
void BM_Renderer3000Objects(benchmark::State& state) {
    engine::AudioMixer::Instance().UseNullBackend();
    if (!Offscreen()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::Loop loop;
    engine::Scene& scene = loop.scene();
    engine::GameObject* eye = scene.CreateGameObject("Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().setPosition({0, 6, -12});
    eye->transform().setEulerAngles({25, 0, 0});
    scene.CreateGameObject("Sun")->AddComponent<engine::Light>();
    const std::shared_ptr<engine::Material> materials[4] = {
        Colour("BenchA", {0.8f, 0.3f, 0.2f, 1}, 0.3f), Colour("BenchB", {0.2f, 0.6f, 0.3f, 1}, 0.3f),
        Colour("BenchC", {0.2f, 0.3f, 0.8f, 1}, 0.3f), Colour("BenchD", {0.9f, 0.9f, 0.8f, 1}, 0.3f)};
    for (int i = 0; i < 3000; ++i) {
        const int x = i % 60, z = i / 60;
        Block(scene, engine::PrimitiveType::Cube, {(x - 30) * 0.4f, 0.1f, z * 0.4f}, glm::vec3(0.2f),
              materials[i % 4], nullptr);
    }
    loop.Step(1.0f / 60.0f);
    RenderLoop(state, loop, "3000-objects");
}
BENCHMARK(BM_Renderer3000Objects)->Unit(benchmark::kMillisecond)->UseRealTime();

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
