#include "core/glue/RateMyApp.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<RateMyApp>("RateMyApp").Order(ExecutionOrder::RateMyApp);
