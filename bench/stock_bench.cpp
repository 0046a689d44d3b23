#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/GameCatalogue.h"
#include "core/save/DataSaver.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/store/Grocella.h"

// A stocked store: the start scene with 40 cupboards made from the shipped templates (fridges, shelf units,
// cabinets, counters and racks) holding 1,500 product items made from the product templates.
namespace {

constexpr int kCupboards = 40;
constexpr int kProducts = 1500;
constexpr int kWidth = 1280, kHeight = 720;

const char* const kKinds[] = {"Fridge", "Shelf2",     "TallFridge", "CakeCabinet",
                              "Shelf1", "CounterBar", "GrassRack"};

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("grocella-stock-bench-" + std::to_string(::getpid()));
}

// The products a cupboard can hold: the store products of its stored kind.
std::vector<ProductData*> ProductsFor(const Cupboard& cupboard) {
    std::vector<ProductData*> found;
    for (const auto& product : GameCatalogue::Shared().products) {
        if (product->storageType == cupboard.GetStoredType()) found.push_back(product.get());
    }
    return found;
}

struct StockedStore {
    engine::Loop loop;
    std::vector<Cupboard*> cupboards;
    int products = 0;

    StockedStore() {
        std::filesystem::remove_all(BenchFolder());
        engine::DataFolder::Set(BenchFolder());
        engine::AudioMixer::Instance().UseNullBackend();
        engine::SceneFile::Load(loop.scene(), "scenes/Store.json");
        loop.Step(1.0f / 60.0f);
        MakeCupboards();
        Stock();
        loop.Step(1.0f / 60.0f);
        for (int i = 0; i < 60; ++i) loop.Step(1.0f / 60.0f);  // the items grow onto their spots
    }

    // The 40 cupboards, new and empty, in five rows of eight along the store floor.
    void MakeCupboards() {
        Grocella* store = loop.scene().FindObjectOfType<Grocella>();
        engine::Transform* parent = store ? store->CupboardsParent.get() : nullptr;
        cupboards.clear();
        for (int i = 0; i < kCupboards; ++i) {
            const std::string kind = kKinds[i % std::size(kKinds)];
            engine::GameObject* object =
                engine::Instantiate(*engine::Templates::Get("prefabs/Furniture/" + kind + ".json"), parent);
            object->transform().setPosition({-4.9f + (i % 8) * 1.4f, 0.0f, 2.5f + (i / 8) * 1.5f});
            auto* cupboard = object->GetComponent<Cupboard>();
            for (const auto& entry : GameCatalogue::Shared().furniture) {
                if (entry->productPrefabName == "Furniture/" + kind) cupboard->productData = entry.get();
            }
            cupboards.push_back(cupboard);
        }
    }

    // Fills each cupboard with its share, a shelf at a time; what a cupboard cannot take goes to the free
    // spots of the others.
    void Stock() {
        int left = kProducts;
        for (int pass = 0; pass < 2 && left > 0; ++pass) {
            for (size_t c = 0; c < cupboards.size() && left > 0; ++c) {
                Cupboard* cupboard = cupboards[c];
                const std::vector<ProductData*> choices = ProductsFor(*cupboard);
                int quota = pass == 0 ? kProducts / kCupboards : left;
                for (size_t s = 0; s < cupboard->Shelves.size() && quota > 0; ++s) {
                    Shelf* shelf = cupboard->Shelves[s].get();
                    ProductData* product = shelf->HasProducts() ? shelf->CurrentProductData()
                                                                : choices[(c + s) % choices.size()];
                    const size_t before = shelf->Products().size();
                    shelf->SpawnInitialProducts(product, std::min(quota, left));
                    const int made = static_cast<int>(shelf->Products().size() - before);
                    quota -= made;
                    left -= made;
                    products += made;
                }
            }
        }
    }
};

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
    engine::Framebuffer target;
    target.Resize(kWidth, kHeight);
    engine::GLRenderer& renderer = offscreen->renderer();
    renderer.SetTarget(target.id(), kWidth, kHeight);
    for (auto _ : state) {
        renderer.RenderScene(store.loop.scene());
        glFinish();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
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

// Reading the newest slot back and restoring all 1,500 items into new empty cupboards, as a start does. The
// cupboards are replaced between iterations (emptying them item by item would store the empty shelves).
void BM_StockedStoreSaveLoad(benchmark::State& state) {
    StockedStore& store = Store();
    DataSaver* saver = DataSaver::Instance.get();
    // Slots are given in cupboard order, so slot i is cupboard i.
    for (Cupboard* cupboard : store.cupboards) cupboard->SaveData(false);
    saver->SaveData();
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
            const auto slot = static_cast<size_t>(record->FurnitureIndex);
            if (slot >= store.cupboards.size()) continue;
            Cupboard* cupboard = store.cupboards[slot];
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
}
BENCHMARK(BM_StockedStoreSaveLoad)->Unit(benchmark::kMillisecond);

}  // namespace
