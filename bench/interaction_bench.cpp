#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Primitives.h"
#include "world/interaction/InteractionSystem.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"

using namespace engine;

namespace {

// A store of 40 cupboards (4 shelves each, on layer 6) in 5 rows of 8, holding 1,500 product items (layer 6),
// with the player's eye in an aisle. Built from primitives with colliders, as the store's templates are.
struct Store {
    Loop loop;
    InteractionSystem* interaction = nullptr;
    Transform* eye = nullptr;

    Store() {
        Scene& scene = loop.scene();
        auto solid = [&](const char* name, glm::vec3 center, glm::vec3 size, int layer, Transform* parent) {
            GameObject* object = Primitives::Create(scene, PrimitiveType::Cube, name, parent);
            object->setLayer(layer);
            object->transform().setPosition(center);
            object->transform().setLocalScale(size);
            object->AddComponent<BoxCollider>();
            return object;
        };
        solid("Floor", {0, -0.05f, 0}, {30, 0.1f, 30}, 11, nullptr);
        int products = 0;
        for (int c = 0; c < 40; ++c) {
            const glm::vec3 at{-10.5f + (c % 8) * 3.0f, 0, -8.0f + (c / 8) * 4.0f};
            GameObject* cupboard = scene.CreateGameObject("Cupboard");
            cupboard->setLayer(6);
            cupboard->transform().setPosition(at);
            cupboard->AddComponent<Cupboard>();
            solid("Back", at + glm::vec3(0, 1, 0.3f), {2.4f, 2, 0.05f}, 6, &cupboard->transform());
            for (int s = 0; s < 4; ++s) {
                const float y = 0.3f + s * 0.45f;
                solid("Shelf", at + glm::vec3(0, y, 0), {2.4f, 0.04f, 0.6f}, 6, &cupboard->transform())
                    ->AddComponent<Shelf>();
                for (int p = 0; p < 10 && products < 1500; ++p, ++products) {
                    solid("Item", at + glm::vec3(-1.1f + p * 0.24f, y + 0.12f, 0), {0.18f, 0.2f, 0.18f}, 6,
                          &cupboard->transform())
                        ->AddComponent<ShopProduct>();
                }
            }
        }
        // The rest of the products on tables in front of the cupboards.
        for (int t = 0; products < 1500; ++t) {
            const glm::vec3 at{-10.5f + (t % 8) * 3.0f, 0.9f, -6.8f + (t / 8 % 5) * 4.0f};
            for (int p = 0; p < 10 && products < 1500; ++p, ++products)
                solid("Item", at + glm::vec3(-1.1f + p * 0.24f, 0.1f * (t / 40), 0), {0.18f, 0.2f, 0.18f}, 6,
                      nullptr)
                    ->AddComponent<ShopProduct>();
        }
        GameObject* eyeObject = scene.CreateGameObject("Eye");
        eyeObject->transform().setPosition({0.0f, 1.6f, -2.0f});
        eye = &eyeObject->transform();
        GameObject* aim = scene.CreateGameObject("Aim", eye);
        aim->transform().setLocalPosition({0, 0, 0.5f});
        interaction = scene.CreateGameObject("Interaction")->AddComponent<InteractionSystem>();
        interaction->RayStart = eye;
        interaction->RayPoint = &aim->transform();
        loop.Step(0.02f, 1);
    }
};

// One aim ray and focus search, as every physics step runs it, with the aim sweeping over the shelves so the
// focus, its outline and the info line change as the player looks around.
void BM_AimAndFocusSweeping(benchmark::State& state) {
    Store store;
    int frame = 0;
    for (auto _ : state) {
        const float yaw = 180.0f + 70.0f * std::sin(frame * 0.05f);
        const float pitch = 20.0f * std::sin(frame * 0.031f);
        store.eye->setEulerAngles({pitch, yaw, 0});
        store.interaction->Check();
        ++frame;
    }
}
BENCHMARK(BM_AimAndFocusSweeping);

// The same with the aim resting on one item (the common case between glances).
void BM_AimAndFocusResting(benchmark::State& state) {
    Store store;
    store.eye->setEulerAngles({10, 180, 0});
    for (auto _ : state) store.interaction->Check();
}
BENCHMARK(BM_AimAndFocusResting);

// Baseline: the engine's ray alone, up to ten hits on the interaction layers, with the eye turning the same
// way (what every physics step pays before any ranking).
void BM_PlainRayWithTurningEye(benchmark::State& state) {
    Store store;
    std::array<RaycastHit, 10> hits;
    int frame = 0;
    for (auto _ : state) {
        const float yaw = 180.0f + 70.0f * std::sin(frame * 0.05f);
        const float pitch = 20.0f * std::sin(frame * 0.031f);
        store.eye->setEulerAngles({pitch, yaw, 0});
        const glm::vec3 from = store.eye->position() + store.eye->forward() * 0.5f;
        benchmark::DoNotOptimize(Physics::RaycastNonAlloc(from, store.eye->forward(), hits, 3.0f, 0x4040));
        ++frame;
    }
}
BENCHMARK(BM_PlainRayWithTurningEye);

}  // namespace
