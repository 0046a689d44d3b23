#include "core/glue/AdvertisingManager.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<AdvertisingManager>("AdvertisingManager")
                            .Order(ExecutionOrder::AdvertisingManager);
