#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFile.h"

namespace {

// A first headless start as the executable makes it: a fresh data folder, the start scene (its sounds,
// templates, managers and the new save) and the first frame.
void BM_BootToFirstHeadlessFrame(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("grocella-boot-bench-" + std::to_string(::getpid()));
    engine::RenderSystem::SetBackend(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        engine::DataFolder::Set(folder);
        engine::AudioMixer::Instance().UseNullBackend();
        engine::Loop loop;
        engine::Time::setTargetFrameRate(60);
        if (!engine::SceneFile::Load(loop.scene(), "scenes/Store.json"))
            state.SkipWithError("no start scene");
        loop.Step(1.0f / 60.0f);
    }
    std::filesystem::remove_all(folder);
    engine::DataFolder::Set({});
}
BENCHMARK(BM_BootToFirstHeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace
