#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ui/BaseUIScreen.h"
#include "ui/screens/ActionButton.h"

class ActionData;

// The in-game screen: the buttons of the actions the aimed or held object offers, and the end-day button.
class ActionsScreen : public BaseUIScreen {
public:
    engine::Ref<engine::GameObject> ActionContainer;  // parent of the action buttons
    // The buttons in screen order; their number caps how many actions show.
    std::vector<engine::Ref<ActionButton>> ActionButtons;
    engine::Ref<engine::GameObject> EndDayAction;  // the end-day button; its click ends the day

    // Gives button i the action i and switches the rest off; actions beyond the buttons are not shown. An
    // empty list hides the container.
    void ShowActions(const std::vector<const ActionData*>& actions);
    void ShowEndDay(bool flag);
};
