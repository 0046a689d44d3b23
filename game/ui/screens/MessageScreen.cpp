#include "ui/screens/MessageScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<MessageScreen>("MessageScreen").Base<BaseUIScreen>();
}

void MessageScreen::ShowInteractionPossible(const std::string& label, bool left) {
    (void)left;
    text_ = label;
    shown_ = true;
    error_ = false;
}

void MessageScreen::HideInfo() {
    shown_ = false;
}

void MessageScreen::ShowError(const std::string& lab, bool left, float time) {
    (void)left;
    (void)time;
    text_ = lab;
    shown_ = true;
    error_ = true;
}
