#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include "BenchPicture.h"
#include "StockedStore.h"
#include "core/clock/GameTimeManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "world/customers/ClientManager.h"
#include "world/customers/StoreClient.h"
#include "world/customers/WalkingClient.h"
#include "world/store/Environment.h"
#include "world/tuning/SettingsManager.h"

// The stocked store of 40 cupboards and 1,500 products, open by day with 20 customers inside: they come
// from the street, walk to the shelves, take what they want and queue, with physics, navigation, tweens and
// bubbles running. Nobody serves them, so the customer manager keeps bringing new ones as others give up.
namespace {

constexpr int kCustomers = 20;

struct ShoppingStore : stock_bench::StockedStore {
    ShoppingStore() {
        if (auto* clock = GameTimeManager::Instance.get()) {
            clock->CurrentDayState = DayStateType::Day;
            clock->_timeMultiplier = 0.0f;  // the day never ends
        }
        if (auto* settings = SettingsManager::Instance.get()) settings->howManyProductsOnSelfService = 4;
        clients = ClientManager::Instance.get();
        clients->maxClients = kCustomers;
        // A new customer every quarter second until the store is full; passers-by keep their pace.
        clients->baseClientsSpawnTime = clients->dirtyStoreBaseClientsSpawnTime = 0.25f;
        clients->randomClientsSpawnTime = 0.0f;
        clients->nextClientSpawnTimeout = 0;
        if (Grocella* store = Environment::Instance ? Environment::Instance->Store() : nullptr) {
            // The store sells from the cupboards once they are its own.
            for (Cupboard* cupboard : cupboards) store->AddNewFurnitureIfNeeded(cupboard);
            store->SetOpen(true);
        }
        for (int frame = 0; frame < 60 * 120 && Inside() < kCustomers; ++frame) loop.Step(1.0f / 60.0f);
        // The first ones reach the shelves.
        for (int frame = 0; frame < 60 * 5; ++frame) loop.Step(1.0f / 60.0f);
    }

    int Inside() const { return static_cast<int>(clients->ShoppingClients().size()); }
    int Walking() const {
        int walking = 0;
        for (StoreClient* client : clients->ShoppingClients()) {
            const WalkingClient* walker = client->walkingClient.get();
            if (walker && walker->agent && glm::length(walker->agent->velocity()) > 0.1f) ++walking;
        }
        return walking;
    }
    void Report(benchmark::State& state) const {
        state.counters["inside"] = Inside();
        state.counters["walking"] = Walking();
        state.counters["passers-by"] = static_cast<double>(clients->CitizensFolder->children().size());
        state.counters["products"] = products;
    }

    ClientManager* clients = nullptr;
};

void BM_ShoppingStoreHeadlessFrame(benchmark::State& state) {
    engine::RenderSystem::SetBackend(nullptr);
    ShoppingStore store;
    for (auto _ : state) store.loop.Step(1.0f / 60.0f);
    store.Report(state);
}
// Each run builds its own store (the other benches keep theirs), so the frames are counted, not estimated.
BENCHMARK(BM_ShoppingStoreHeadlessFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_ShoppingStoreRender1280x720(benchmark::State& state) {
    static engine::OffscreenRenderer* offscreen = [] {
        auto* made = new engine::OffscreenRenderer();
        made->Init();
        return made;
    }();
    if (!offscreen->available()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::RenderSystem::SetBackend(nullptr);
    ShoppingStore store;
    offscreen->Render(store.loop.scene(), 16, 16);
    bench_picture::MeasureFrames(state, offscreen->renderer(), store.loop.scene(), "shopping-store");
    store.Report(state);
}
BENCHMARK(BM_ShoppingStoreRender1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace
