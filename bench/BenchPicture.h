#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/render/Screenshot.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GLRenderer.h"

namespace bench_picture {

// Writes the measured frame to $GROCELLA_BENCH_SHOTS/<name>.png when that folder is set, to compare pictures.
inline void Keep(engine::Framebuffer& target, const std::string& name) {
    const char* folder = std::getenv("GROCELLA_BENCH_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    engine::Screenshot::WritePng(std::filesystem::path(folder) / (name + ".png"), target.width(),
                                 target.height(), target.ReadPixels());
}

// Times whole frames of the scene drawn into a width x height target, keeps the last picture under name and
// reports the draws and triangles of a frame.
inline void MeasureFrames(benchmark::State& state, engine::GLRenderer& renderer, engine::Scene& scene,
                          const std::string& name, int width = 1280, int height = 720) {
    engine::Framebuffer target;
    target.Resize(width, height);
    renderer.SetTarget(target.id(), width, height);
    for (auto _ : state) {
        renderer.RenderScene(scene);
        glFinish();
    }
    Keep(target, name);
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}

}  // namespace bench_picture
