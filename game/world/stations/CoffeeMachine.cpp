/*
 * Registers the coffee machine as a component built on Operable, adding nothing.
 */
#include "world/stations/CoffeeMachine.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<CoffeeMachine>("CoffeeMachine").Base<Operable>();
