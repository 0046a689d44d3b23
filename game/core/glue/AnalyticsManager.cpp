#include "core/glue/AnalyticsManager.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"

static const auto reg =
    engine::RegisterComponent<AnalyticsManager>("AnalyticsManager").Order(ExecutionOrder::AnalyticsManager);
