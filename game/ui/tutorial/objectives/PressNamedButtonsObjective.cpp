/*
 * Fills the base class's control list from the scene by name prefix when the step starts, then
 * leaves listening, the hand and cleanup to the base.
 */
#include "ui/tutorial/objectives/PressNamedButtonsObjective.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"

namespace {
const auto reg = engine::RegisterComponent<PressNamedButtonsObjective>("PressNamedButtonsObjective")
                     .Base<PressButtonObjective>()
                     .Field("parent", &PressNamedButtonsObjective::parent)
                     .Field("ButtonsName", &PressNamedButtonsObjective::ButtonsName);
}

void PressNamedButtonsObjective::SetActive() {
    // Starting empty keeps a second activation from listing the same controls twice.
    ButtonsToCheck.clear();
    if (engine::Transform* root = parent.get()) {
        for (engine::ui::Selectable* control :
             root->gameObject()->GetComponentsInChildren<engine::ui::Selectable>()) {
            // rfind from position 0 can match only at the start: "AddToCartButton2" passes,
            // "MyAddToCartButton" does not.
            if (control->gameObject()->name().rfind(ButtonsName, 0) == 0)
                ButtonsToCheck.emplace_back(control);
        }
    } else {
        engine::Log::Error("PressNamedButtonsObjective: no parent to find '" + ButtonsName + "' under");
    }
    PressButtonObjective::SetActive();
}
