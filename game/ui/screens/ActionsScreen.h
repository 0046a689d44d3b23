#pragma once
#include <vector>

class ActionData;

#include "ui/BaseUIScreen.h"

// The in-game screen: the offered action buttons and the end-day button.
class ActionsScreen : public BaseUIScreen {
public:
    engine::Ref<engine::GameObject> ActionContainer;  // parent of the action buttons
    engine::Ref<engine::GameObject> EndDayAction;     // the end-day button

    // Shows the buttons of the offered actions (none or an empty list hides the container).
    void ShowActions(const std::vector<const ActionData*>& actions);
    const std::vector<const ActionData*>& shownActions() const { return shown_; }

private:
    std::vector<const ActionData*> shown_;
};
