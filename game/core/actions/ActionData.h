#pragma once
#include <string>

#include "core/actions/ActionType.h"

// Data asset of one action offered on an action button: its type, the localization key of its label (also
// the info line's text) and the interface sprite of its button.
class ActionData {
public:
    ::ActionType actionType = ::ActionType::PICK_UP;
    std::string actionName = "Pick up";
    // Name of the button's icon among the interface sprites.
    std::string icon;

    ::ActionType ActionType() const { return actionType; }
    const std::string& ActionName() const { return actionName; }
};
