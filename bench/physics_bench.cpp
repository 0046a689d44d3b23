/*
 * Measures batches of 1,000 ray casts against a fixed room of 300 box colliders. BuildStore fills
 * the scene, one loop step follows, and the rays are drawn up front so that the timed part holds
 * only the casts. Separate seeds for the room and the rays make both repeatable.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// A store-sized room of 300 colliders: floor, four walls, 16 shelf units of 3 boards each and 230 products
// standing on the boards (interactable layers 6 and 14).
void BuildStore(Scene& scene) {
    auto box = [&](glm::vec3 center, glm::vec3 size, int layer) {
        GameObject* object = scene.CreateGameObject("c");
        object->setLayer(layer);
        object->transform().setPosition(center);
        object->AddComponent<BoxCollider>()->size = size;
    };
    box({0, -0.1f, 0}, {20, 0.2f, 20}, 11);
    box({10, 1.5f, 0}, {0.2f, 3, 20}, 12);
    box({-10, 1.5f, 0}, {0.2f, 3, 20}, 12);
    box({0, 1.5f, 10}, {20, 3, 0.2f}, 12);
    box({0, 1.5f, -10}, {20, 3, 0.2f}, 12);
    // Starts at 5 for the floor and four walls. The 48 boards raise it to 53, so the random loop
    // below adds 247 boxes to reach 300.
    int count = 5;
    for (int unit = 0; unit < 16; ++unit) {
        const float x = -7.5f + (unit % 4) * 5.0f;
        const float z = -6.0f + (unit / 4) * 4.0f;
        for (int board = 0; board < 3; ++board) {
            box({x, 0.4f + board * 0.6f, z}, {3, 0.05f, 0.6f}, 15);
            ++count;
        }
    }
    Random::InitState(5);
    while (count < 300) {
        const int unit = Random::Range(0, 16);
        const int board = Random::Range(0, 3);
        const float x = -7.5f + (unit % 4) * 5.0f + Random::Range(-1.4f, 1.4f);
        const float z = -6.0f + (unit / 4) * 4.0f + Random::Range(-0.25f, 0.25f);
        // The height puts each product exactly on its board: the lowest board's top is 0.4 + 0.025
        // = 0.425, and the box's bottom is 0.5 - 0.075 = 0.425. Odd counts get layer 6, even ones
        // layer 14.
        box({x, 0.5f + board * 0.6f, z}, glm::vec3(0.15f), count % 2 ? 6 : 14);
        ++count;
    }
}

// 1,000 ranked ray casts (up to 10 hits each, nearest first) from eye height in random directions.
void BM_RankedRaycasts_1000In300Colliders(benchmark::State& state) {
    Loop loop;
    BuildStore(loop.scene());
    loop.Step(0.02f, 1);
    std::vector<glm::vec3> origins, directions;
    Random::InitState(9);
    for (int i = 0; i < 1000; ++i) {
        origins.emplace_back(Random::Range(-9.0f, 9.0f), 1.6f, Random::Range(-9.0f, 9.0f));
        glm::vec3 d = Random::OnUnitSphere();
        // Folds directions downwards and flattens them: a y of 0.8 or -0.8 becomes -0.4, so no ray
        // climbs from eye height.
        d.y = -std::abs(d.y) * 0.5f;
        directions.push_back(d);
    }
    // One buffer serves all casts, and its size sets the limit of ten hits.
    std::array<RaycastHit, 10> hits{};
    long total = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < origins.size(); ++i) {
            total += Physics::RaycastNonAlloc(origins[i], directions[i], hits, 30.0f, Physics::kAllLayers);
        }
        benchmark::DoNotOptimize(hits);
    }
    // The total spans all iterations, so dividing gives hits per 1,000 rays: 25,000 hits over 10
    // iterations report 2,500.
    state.counters["hits_per_batch"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RankedRaycasts_1000In300Colliders)->Unit(benchmark::kMillisecond);

}  // namespace
