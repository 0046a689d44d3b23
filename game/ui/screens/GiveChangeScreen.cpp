#include "ui/screens/GiveChangeScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<GiveChangeScreen>("GiveChangeScreen").Base<BaseUIScreen>();
}
