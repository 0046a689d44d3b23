#include "ui/screens/ActionsScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<ActionsScreen>("ActionsScreen")
                     .Base<BaseUIScreen>()
                     .Field("EndDayAction", &ActionsScreen::EndDayAction)
                     .Field("ActionContainer", &ActionsScreen::ActionContainer);
}

void ActionsScreen::ShowActions(const std::vector<const ActionData*>& actions) {
    shown_ = actions;
    if (ActionContainer) ActionContainer->SetActive(!actions.empty());
}
