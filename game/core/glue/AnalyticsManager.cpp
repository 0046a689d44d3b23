#include "core/glue/AnalyticsManager.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<AnalyticsManager>("AnalyticsManager").Order(-90);
