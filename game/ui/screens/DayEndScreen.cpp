/*
 * Registers a screen that adds no behaviour to BaseUIScreen's own.
 */
#include "ui/screens/DayEndScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<DayEndScreen>("DayEndScreen").Base<BaseUIScreen>();
}
