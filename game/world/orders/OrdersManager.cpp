#include "world/orders/OrdersManager.h"

#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<OrdersManager>("OrdersManager").Order(-80);

void OrdersManager::SaveData(bool force) {
    calls.push_back(force ? "SaveData forced" : "SaveData pending");
    auto* saver = DataSaver::Instance.get();
    if (force && saver) saver->SaveData();
}
