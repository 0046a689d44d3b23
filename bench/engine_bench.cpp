#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {
// One per-frame callback doing a trivial amount of work.
class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
};

// Overrides nothing: the frame must not touch it.
class Idle : public engine::Component {
public:
    int value = 0;
};

constexpr int kObjects = 10000;

void FrameOfUpdaters(benchmark::State& state) {
    const bool withIdle = state.range(0) != 0;
    engine::Loop loop;
    engine::Scene& scene = loop.scene();
    scene.BeginDeferAwake();
    for (int i = 0; i < kObjects; ++i) scene.CreateGameObject("spinner")->AddComponent<Spinner>();
    if (withIdle) {
        for (int i = 0; i < kObjects; ++i) scene.CreateGameObject("idle")->AddComponent<Idle>();
    }
    scene.EndDeferAwake();
    loop.Step(1.0f / 60, 1);  // starts everything
    for (auto _ : state) {
        loop.Step(1.0f / 60, 1);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
}  // namespace

// One frame of 10,000 objects with one updating component each; with 1 also 10,000 components that update
// nothing.
BENCHMARK(FrameOfUpdaters)->Arg(0)->Arg(1)->ArgName("idle")->Unit(benchmark::kMicrosecond);
