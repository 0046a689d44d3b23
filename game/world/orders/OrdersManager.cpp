/*
 * Runs the delivery queue. AddOrders gives new lines a delay behind the last pending one,
 * FixedUpdate paces Tick, and Tick passes expired lines to SpawnOrderedProducts, as
 * SpeedUpCurrentOrder does with the front line. A line sits in delivering while its boxes are
 * spawned, and OnDeliveriesComplete ends that stage. StoreOrders writes both lists, so a line in
 * delivering is loaded as a pending order if the game stops before its boxes are stored.
 */
#include "world/orders/OrdersManager.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/MainUIManager.h"
#include "world/orders/CartEntry.h"
#include "world/store/Environment.h"

static const auto reg = engine::RegisterComponent<OrdersManager>("OrdersManager")
                            .Order(ExecutionOrder::OrdersManager)
                            .Field("nextOrderAwaitTimeMin", &OrdersManager::nextOrderAwaitTimeMin)
                            .Field("orderAwaitTimeMax", &OrdersManager::orderAwaitTimeMax)
                            .Field("orderAwaitMaxChange", &OrdersManager::orderAwaitMaxChange)
                            .Field("maxAwait", &OrdersManager::maxAwait)
                            .Field("updateTimeout", &OrdersManager::updateTimeout);

namespace {
MainUIManager* Hub() {
    auto* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}
}  // namespace

void OrdersManager::Start() {
    // The next-delivery panel's premium speed-up reaches the orders through the hub.
    MainUIManager::links.speedUpCurrentOrder = [] {
        if (OrdersManager* orders = Instance.get()) orders->SpeedUpCurrentOrder();
    };
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    // Cleared first so that a repeated start cannot double the lines; without a saver the list is
    // left as it is.
    orders.clear();
    for (auto& line : saver->LoadOrders()) {
        // A line without an item has nothing to spawn, and SpawnOrderedProducts would only put it
        // back in the queue.
        if (!line->product) {
            engine::Log::Error("OrdersManager: dropped a saved order line of unknown item " +
                               std::to_string(line->productId));
            continue;
        }
        orders.push_back(std::move(line));
    }
}

void OrdersManager::FixedUpdate() {
    if (engine::Time::time() - lastUpdateChange <= updateTimeout) return;
    lastUpdateChange = engine::Time::time();
    Tick();
}

void OrdersManager::Tick() {
    std::vector<std::shared_ptr<CartEntry>> kept;
    std::vector<std::shared_ptr<CartEntry>> due;
    for (const auto& line : orders) {
        // The tick takes off updateTimeout, not the measured time. With a timeout of 1, a line at
        // 2.5 goes to 1.5 and is kept, while one at 1 reaches 0 and is due.
        const float left = line->remainingOrderTime - updateTimeout;
        line->remainingOrderTime = std::max(left, 0.0f);
        (left <= 0 ? due : kept).push_back(line);
    }
    if (due.empty()) {
        ShowFirstOrder();
        return;
    }
    // This must come before the spawning: a line that cannot be delivered is put back into orders,
    // and a later assignment would lose it.
    orders = std::move(kept);
    for (const auto& line : due) {
        SpawnOrderedProducts(line);
        ShowDeliveryReady();
    }
    SaveData(true);
}

void OrdersManager::AddOrders(const std::vector<std::shared_ptr<CartEntry>>& neword) {
    auto* saver = DataSaver::Instance.get();
    const int done = saver ? saver->GetOrdersDone() : 0;
    // With the defaults, 2 confirmed carts give 5 + 30 * 2 = 65 seconds; 6 give 185, which is
    // capped at 180.
    const float grown = orderAwaitTimeMax + orderAwaitMaxChange * static_cast<float>(done);
    const float upper = grown < maxAwait ? grown : maxAwait;
    // Delays add up along the queue: behind a last line at 12 seconds, two new lines drawing 5
    // each are due at 17 and 22.
    float due = orders.empty() ? 0.0f : orders.back()->remainingOrderTime;
    for (const auto& line : neword) {
        if (!line) continue;
        due += engine::Random::Range(nextOrderAwaitTimeMin, upper);
        line->remainingOrderTime = due;
        orders.push_back(line);
    }
    ShowFirstOrder();
    StoreOrders(false);
}

void OrdersManager::UpdateOrders(float timePassed) {
    // Lines that reach 0 stay pending here; the next Tick finds them due.
    for (const auto& line : orders)
        line->remainingOrderTime = std::max(0.0f, line->remainingOrderTime - timePassed);
    if (orders.empty()) return;
    ShowFirstOrder();
    StoreOrders(false);
}

void OrdersManager::SpeedUpCurrentOrder() {
    if (orders.empty()) return;
    // The copied pointer keeps the line alive through the erase, which has to come before the
    // spawn.
    const std::shared_ptr<CartEntry> first = orders.front();
    orders.erase(orders.begin());
    SpawnOrderedProducts(first);
    ShowDeliveryReady();
    SaveData(true);
}

CartEntry* OrdersManager::GetFirstOrder() const {
    return orders.empty() ? nullptr : orders.front().get();
}

void OrdersManager::SpawnOrderedProducts(const std::shared_ptr<CartEntry>& entry) {
    Environment* environment = Environment::Instance.get();
    if (!environment || !environment->CardboxSpawner || !entry || !entry->product) {
        engine::Log::Error("OrdersManager: an order line cannot be delivered; it stays pending");
        if (entry && std::find(orders.begin(), orders.end(), entry) == orders.end())
            orders.insert(orders.begin(), entry);
        return;
    }
    // Entered before the spawning so that a store made meanwhile still contains the line.
    delivering.push_back(entry);
    const bool instant = engine::Time::unscaledTime() < kInstantDeliveryWindow;
    for (int i = 0; i < entry->amount; ++i) environment->SpawnSingleCardbox(entry->product, instant, i, -1);
    if (environment->HasDelayedSpawns()) return;  // OnDeliveriesComplete commits it
    OnDeliveriesComplete();
}

void OrdersManager::OnDeliveriesComplete() {
    // Emptied first, so that StoreOrders below leaves the delivered lines out.
    delivering.clear();
    if (Environment* environment = Environment::Instance.get()) environment->SaveCardboxes(false);
    StoreOrders(true);
}

void OrdersManager::SaveData(bool force) {
    StoreOrders(force);
}

void OrdersManager::StoreOrders(bool force) {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    // Lines being delivered go first, so after loading they stand at the front of the queue.
    std::vector<std::shared_ptr<CartEntry>> stored = delivering;
    stored.insert(stored.end(), orders.begin(), orders.end());
    // The stored remaining times are those of this moment: the exit time stored with them is where the time
    // away starts after a kill, so that no second of it is counted twice.
    saver->SaveExitTime();
    saver->SaveOrders(stored, force);
}

void OrdersManager::ShowFirstOrder() const {
    if (MainUIManager* hub = Hub()) {
        if (orders.empty())
            hub->UpdateNextDelivery(nullptr, 0.0f);
        else
            hub->UpdateNextDelivery(orders.front(), orders.front()->remainingOrderTime);
    }
}

void OrdersManager::ShowDeliveryReady() const {
    if (MainUIManager* hub = Hub()) hub->ShowDeliveryReady();
}
