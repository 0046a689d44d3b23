#include "world/orders/OrdersManager.h"

#include "ExecutionOrder.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"

static const auto reg =
    engine::RegisterComponent<OrdersManager>("OrdersManager").Order(ExecutionOrder::OrdersManager);

void OrdersManager::SaveData(bool force) {
    calls.push_back(force ? "SaveData forced" : "SaveData pending");
    auto* saver = DataSaver::Instance.get();
    if (force && saver) saver->SaveData();
}
