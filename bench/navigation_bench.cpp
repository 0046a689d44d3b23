/*
 * Times two navigation costs on one small store: a frame with 30 walking agents, and a rebuild of
 * the navigation mesh. Both benchmarks get their own loop and fill its scene through BuildStore,
 * so neither sees objects of the other. The frame benchmark builds the mesh once before its timed
 * loop, while the rebuild benchmark repeats that build as the measured work.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

// A 20 x 20 store floor with four walls and 16 shelf units in four aisles.
void BuildStore(Scene& scene) {
    auto block = [&](glm::vec3 center, glm::vec3 size, bool walkable) {
        GameObject* object = scene.CreateGameObject("b");
        object->transform().setPosition(center);
        object->AddComponent<BoxCollider>()->size = size;
        object->AddComponent<NavMeshSource>()->walkable = walkable;
    };
    block({0, -0.1f, 0}, {20, 0.2f, 20}, true);
    block({10, 1.5f, 0}, {0.2f, 3, 20}, false);
    block({-10, 1.5f, 0}, {0.2f, 3, 20}, false);
    block({0, 1.5f, 10}, {20, 3, 0.2f}, false);
    block({0, 1.5f, -10}, {20, 3, 0.2f}, false);
    for (int unit = 0; unit < 16; ++unit) {
        // The remainder picks the column and the quotient the row: unit 6 stands at x = -7.5 + 2 *
        // 5 = 2.5 and z = -6 + 1 * 4 = -2.
        block({-7.5f + (unit % 4) * 5.0f, 1.0f, -6.0f + (unit / 4) * 4.0f}, {3, 2, 0.6f}, false);
    }
}

// Height 0 is the floor's top face: its centre is at -0.1 and its half height is 0.1.
glm::vec3 RandomFloorPoint() {
    return {Random::Range(-9.0f, 9.0f), 0, Random::Range(-8.0f, 8.0f)};
}

// One frame of 30 agents walking between random points of the store.
void BM_NavigationFrame_30Agents(benchmark::State& state) {
    Loop loop;
    BuildStore(loop.scene());
    NavMeshSystem& nav = loop.scene().System<NavMeshSystem>();
    nav.Build();
    // A fixed seed repeats the same starts and first destinations from run to run.
    Random::InitState(4);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        GameObject* object = loop.scene().CreateGameObject("walker");
        object->transform().setPosition(RandomFloorPoint());
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->radius = 0.3f;
        agent->SetDestination(RandomFloorPoint());
        agents.push_back(agent);
    }
    for (auto _ : state) {
        loop.Step(1.0f / 60.0f, 0);
        state.PauseTiming();
        for (NavMeshAgent* agent : agents) {
            // Agents near their goal get a new one, so the crowd keeps walking; the paused timer
            // leaves this out.
            if (agent->remainingDistance() < 0.2f) agent->SetDestination(RandomFloorPoint());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NavigationFrame_30Agents)->Unit(benchmark::kMicrosecond);

// One rebuild of the store mesh.
void BM_NavMeshRebuild_Store(benchmark::State& state) {
    Loop loop;
    BuildStore(loop.scene());
    NavMeshSystem& nav = loop.scene().System<NavMeshSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
}
BENCHMARK(BM_NavMeshRebuild_Store)->Unit(benchmark::kMillisecond);

}  // namespace
