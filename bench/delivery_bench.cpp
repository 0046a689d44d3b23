#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ProductClass.h"
#include "core/catalogue/ProductData.h"
#include "core/products/ProductManager.h"
#include "core/save/CardboxRecord.h"
#include "core/save/DataSaver.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFile.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/store/Environment.h"
#include "world/store/ObjectSpawner.h"

// Deliveries in the start scene: a line of boxes delivered and settled by scripted physics, and saved boxes
// brought back at start.
namespace {

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("grocella-delivery-bench-" + std::to_string(::getpid()));
}

// The start scene, run out of the start-up window.
struct StartedStore {
    engine::Loop loop;
    Environment* environment = nullptr;
    ProductData* milk = nullptr;

    StartedStore() {
        std::filesystem::remove_all(BenchFolder());
        engine::DataFolder::Set(BenchFolder());
        engine::AudioMixer::Instance().UseNullBackend();
        engine::RenderSystem::SetBackend(nullptr);
        engine::SceneFile::Load(loop.scene(), "scenes/Store.json");
        for (int i = 0; i < 240; ++i) loop.Step(1.0f / 60.0f);
        environment = Environment::Instance.get();
        milk = ProductManager::Instance->GetProductData(ProductClass::MILK);
    }
    ~StartedStore() {
        std::filesystem::remove_all(BenchFolder());
        engine::DataFolder::Set({});
    }

    void RemoveBoxes() {
        for (CardboxGeneral* box : environment->GetAllCardboxes()) engine::Destroy(box->gameObject());
        loop.Step(1.0f / 60.0f);
    }
};

// One line of N boxes delivered at once (as at start-up): each box made, offset and settled by 30 steps.
void BM_DeliverLineAtOnce(benchmark::State& state) {
    StartedStore store;
    const int boxes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < boxes; ++i) store.environment->SpawnSingleCardbox(store.milk, true, i, -1);
        state.PauseTiming();
        store.RemoveBoxes();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * boxes);
}
BENCHMARK(BM_DeliverLineAtOnce)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond);

// The frames of a line of N boxes delivered during play: one box at once, the others 0.1 s apart, each
// delayed box made in its frame while the earlier ones rest in the world.
void BM_DeliverLineDuringPlay(benchmark::State& state) {
    StartedStore store;
    const int boxes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < boxes; ++i) store.environment->SpawnSingleCardbox(store.milk, false, i, -1);
        while (store.environment->HasDelayedSpawns()) store.loop.Step(1.0f / 60.0f);
        state.PauseTiming();
        store.RemoveBoxes();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeliverLineDuringPlay)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond);

// N saved boxes brought back at start, spread over the delivery area, with their settling.
void BM_RestoreSavedBoxes(benchmark::State& state) {
    StartedStore store;
    const int boxes = static_cast<int>(state.range(0));
    const glm::vec3 area = store.environment->CardboxSpawner->transform().position();
    std::vector<std::shared_ptr<CardboxRecord>> records;
    for (int i = 0; i < boxes; ++i) {
        const glm::vec3 at = area + glm::vec3(0.45f * static_cast<float>(i % 30) - 1.5f, 0.05f,
                                              0.45f * static_cast<float>(i / 30) - 1.0f);
        records.push_back(std::make_shared<CardboxRecord>(ProductType::StoreProduct, store.milk->productId, 6,
                                                          at, glm::vec3(0)));
    }
    for (auto _ : state) {
        state.PauseTiming();
        DataSaver::Instance->SaveCardboxRecords(records, false);
        state.ResumeTiming();
        store.environment->LoadCardboxes();
        state.PauseTiming();
        store.RemoveBoxes();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreSavedBoxes)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
