/*
 * Ties a button to one action at a time. Init stores the action and binds the caption to its
 * localized entry, whose changes arrive through ChangedValue; a click runs PerformAction, which
 * hands the stored action's type to ActionPerformer. Init can be called repeatedly, because it
 * drops the former caption entry first.
 */
#include "ui/screens/ActionButton.h"

#include "core/actions/ActionData.h"
#include "core/actions/ActionPerformer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg =
    engine::RegisterComponent<ActionButton>("ActionButton").Field("ActionName", &ActionButton::ActionName);
}

void ActionButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Add(this, &ActionButton::PerformAction);
    else
        engine::Log::Error("ActionButton: " + gameObject()->name() + " has no button to press");
}

void ActionButton::OnDestroy() {
    ReleaseCaption();
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Remove(this, &ActionButton::PerformAction);
}

void ActionButton::Init(const ActionData* act) {
    // Stored before the null check, so a null action also clears the old one and a later click
    // does not perform it.
    CurrentAction = act;
    ReleaseCaption();
    if (!act) {
        engine::Log::Error("ActionButton: " + gameObject()->name() + " was given no action");
        ChangedValue("");
        return;
    }
    localizedAction =
        std::make_unique<engine::LocalizedString>(LocalizationManager::LocalizationTable, act->actionName);
    localizedAction->StringChanged.Add(this, &ActionButton::ChangedValue);
    // StringChanged reports later changes; the present text is set here directly.
    ChangedValue(localizedAction->GetLocalizedString());
}

void ActionButton::ChangedValue(const std::string& s) {
    if (ActionName) ActionName->SetText(s);
}

void ActionButton::PerformAction() {
    if (!CurrentAction) {
        engine::Log::Error("ActionButton: " + gameObject()->name() + " pressed without an action");
        return;
    }
    ActionPerformer::Perform(CurrentAction->actionType);
}

void ActionButton::ReleaseCaption() {
    // The handler comes off while the entry still exists.
    if (localizedAction) localizedAction->StringChanged.Remove(this, &ActionButton::ChangedValue);
    localizedAction.reset();
}
