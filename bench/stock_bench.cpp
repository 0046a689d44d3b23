#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "StockedStore.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/save/DataSaver.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/store/Grocella.h"

namespace {

using stock_bench::StockedStore;

StockedStore& Store() {
    static StockedStore* store = [] {
        engine::RenderSystem::SetBackend(nullptr);
        return new StockedStore();
    }();
    return *store;
}

void BM_StockedStoreHeadlessFrame(benchmark::State& state) {
    StockedStore& store = Store();
    engine::RenderSystem::SetBackend(nullptr);
    for (auto _ : state) store.loop.Step(1.0f / 60.0f);
    state.counters["products"] = store.products;
}
BENCHMARK(BM_StockedStoreHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_StockedStoreRender1280x720(benchmark::State& state) {
    StockedStore& store = Store();
    static engine::OffscreenRenderer* offscreen = [] {
        auto* made = new engine::OffscreenRenderer();
        made->Init();
        return made;
    }();
    if (!offscreen->available()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    offscreen->Render(store.loop.scene(), 16, 16);
    bench_picture::MeasureFrames(state, offscreen->renderer(), store.loop.scene(), "stocked-store");
    state.counters["products"] = store.products;
}
BENCHMARK(BM_StockedStoreRender1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// Storing every cupboard's shelves and writing the slot file.
void BM_StockedStoreSaveWrite(benchmark::State& state) {
    StockedStore& store = Store();
    DataSaver* saver = DataSaver::Instance.get();
    for (auto _ : state) {
        for (Cupboard* cupboard : store.cupboards) cupboard->SaveData(false);
        if (!saver->SaveData()) state.SkipWithError("the save was not written");
    }
}
BENCHMARK(BM_StockedStoreSaveWrite)->Unit(benchmark::kMillisecond);

// Reading the newest slot of the stocked store back: the file, its parse and the records of every cupboard,
// without making the items.
void BM_StockedStoreSaveRead(benchmark::State& state) {
    Store();
    DataSaver* saver = DataSaver::Instance.get();
    for (Cupboard* cupboard : Store().cupboards) cupboard->SaveData(false);
    saver->SaveData();
    size_t products = 0;
    for (auto _ : state) {
        saver->LoadData(false);
        products = 0;
        for (const auto& record : saver->ShelvesToLoad())
            for (const auto& entry : record->Products) products += static_cast<size_t>(entry.productCount);
    }
    state.counters["products"] = static_cast<double>(products);
}
BENCHMARK(BM_StockedStoreSaveRead)->Unit(benchmark::kMillisecond);

// Reading the newest slot back and restoring all 1,500 items into new empty cupboards, as a start does. The
// cupboards are replaced between iterations (emptying them item by item would store the empty shelves).
void BM_StockedStoreSaveLoad(benchmark::State& state) {
    StockedStore& store = Store();
    DataSaver* saver = DataSaver::Instance.get();
    // The new game's starter cupboards hold save slots too, so each record finds its cupboard by the slot it
    // was saved under.
    for (Cupboard* cupboard : store.cupboards) cupboard->SaveData(false);
    saver->SaveData();
    std::vector<int> slots;
    for (Cupboard* cupboard : store.cupboards) slots.push_back(cupboard->saveSlotId);
    int restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (Cupboard* cupboard : store.cupboards) engine::Destroy(cupboard->gameObject());
        store.MakeCupboards();
        store.loop.Step(1.0f / 60.0f);
        state.ResumeTiming();
        saver->LoadData(false);
        restored = 0;
        for (const auto& record : saver->ShelvesToLoad()) {
            const auto slot = std::find(slots.begin(), slots.end(), record->FurnitureIndex);
            if (slot == slots.end()) continue;  // a starter cupboard, restored by the scene
            Cupboard* cupboard = store.cupboards[static_cast<size_t>(slot - slots.begin())];
            cupboard->saveSlotId = record->FurnitureIndex;
            for (const auto& entry : record->Products) {
                cupboard->AddProducts(entry.productDataId, entry.productCount, entry.shelfIndex);
            }
        }
        for (Cupboard* cupboard : store.cupboards) {
            for (const auto& shelf : cupboard->Shelves)
                restored += static_cast<int>(shelf->Products().size());
        }
    }
    state.counters["products"] = restored;
    if (restored != store.products)
        state.SkipWithError(
            ("restored " + std::to_string(restored) + " of " + std::to_string(store.products) + " products")
                .c_str());
}
BENCHMARK(BM_StockedStoreSaveLoad)->Unit(benchmark::kMillisecond);

}  // namespace
