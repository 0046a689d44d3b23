#include "world/dirt/StoreDirtController.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<StoreDirtController>("StoreDirtController")
                            .Order(ExecutionOrder::StoreDirtController);
