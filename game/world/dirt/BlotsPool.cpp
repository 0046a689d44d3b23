/*
 * Registers the blot pool component, with its fields supplied by ComponentPool.
 */
#include "world/dirt/BlotsPool.h"

#include "engine/core/ComponentType.h"

static const auto reg = ComponentPool<Blot>::WithFields(engine::RegisterComponent<BlotsPool>("BlotsPool"));
