#include "world/interaction/InteractionSystem.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<InteractionSystem>("InteractionSystem").Order(-80);
