#include "world/customers/ClientManager.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"
#include "world/customers/StoreClient.h"

static const auto reg =
    engine::RegisterComponent<ClientManager>("ClientManager").Order(ExecutionOrder::ClientManager);

void ClientManager::LeaveShop(StoreClient* cl) {
    if (cl) cl->LeaveShop(nullptr);
    FinishClient(cl);
}
