#include "ui/screens/TerminalScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<TerminalScreen>("TerminalScreen").Base<BaseUIScreen>();
}

void TerminalScreen::Show() {
    typed_.clear();
    BaseUIScreen::Show();
}
