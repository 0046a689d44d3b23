#include "core/glue/RateMyApp.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<RateMyApp>("RateMyApp").Order(-90);
