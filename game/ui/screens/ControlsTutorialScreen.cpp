/*
 * Registers the controls tutorial as a component based on BaseUIScreen, whose Show it runs
 * unchanged.
 */
#include "ui/screens/ControlsTutorialScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg =
    engine::RegisterComponent<ControlsTutorialScreen>("ControlsTutorialScreen").Base<BaseUIScreen>();
}

void ControlsTutorialScreen::Show() {
    BaseUIScreen::Show();
}
