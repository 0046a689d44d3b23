#include "ui/screens/SettingsScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<SettingsScreen>("SettingsScreen").Base<BaseUIScreen>();
}

void SettingsScreen::Awake() {
    BaseUIScreen::Awake();
}
