/*
 * Maps the offered actions onto a fixed row of buttons by index and toggles the end-day button.
 */
#include "ui/screens/ActionsScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
const auto reg = engine::RegisterComponent<ActionsScreen>("ActionsScreen")
                     .Base<BaseUIScreen>()
                     .Field("ActionContainer", &ActionsScreen::ActionContainer)
                     .Field("ActionButtons", &ActionsScreen::ActionButtons)
                     .Field("EndDayAction", &ActionsScreen::EndDayAction);
}

void ActionsScreen::ShowActions(const std::vector<const ActionData*>& actions) {
    if (ActionContainer) ActionContainer->SetActive(!actions.empty());
    for (size_t i = 0; i < ActionButtons.size(); ++i) {
        ActionButton* button = ActionButtons[i].get();
        // A missing button still uses up its index: with slot 1 empty, action 1 is not shown and
        // action 2 stays on button 2.
        if (!button) continue;
        const bool offered = i < actions.size();
        button->gameObject()->SetActive(offered);
        // A button that is switched off keeps its last action until its next Init.
        if (offered) button->Init(actions[i]);
    }
}

void ActionsScreen::ShowEndDay(bool flag) {
    if (EndDayAction)
        EndDayAction->SetActive(flag);
    else
        engine::Log::Error("ActionsScreen: no end-day button to show");
}
