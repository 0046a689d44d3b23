/*
 * Gives tutorial steps their shared behaviour: the description is translated from its key at each
 * call, and completion is a flag that is announced to the tutorial manager.
 */
#include "ui/tutorial/objectives/PlayerObjective.h"

#include "engine/core/ComponentType.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
const auto reg = engine::RegisterComponent<PlayerObjective>("PlayerObjective")
                     .Field("description", &PlayerObjective::description)
                     .Field("stepCompleted", &PlayerObjective::stepCompleted)
                     .Field("TutorialObjective", &PlayerObjective::TutorialObjective);
}

std::string PlayerObjective::GetDescription() {
    return LocalizationManager::GetLocalizedString(description);
}

void PlayerObjective::Complete() {
    // Set before the notification, so a tutorial that asks IsCompleted in response already gets
    // true.
    stepCompleted = true;
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->NotifyObjectiveChanged();
}
