#include "world/stations/OpenShop.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<OpenShop>("OpenShop");
