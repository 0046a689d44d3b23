#include "world/customers/ClientManager.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<ClientManager>("ClientManager").Order(-80);
