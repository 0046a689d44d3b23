#include "world/customers/ClientManager.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"

static const auto reg =
    engine::RegisterComponent<ClientManager>("ClientManager").Order(ExecutionOrder::ClientManager);
