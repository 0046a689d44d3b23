/*
 * Counts the player's matching actions until the step is complete. SetActive subscribes to one of
 * two InteractionSystem events, both of which end in OnActionDone, and HandleDone unsubscribes.
 */
#include "world/tutorial/ActioneDoneObjective.h"

#include "engine/core/ComponentType.h"
#include "world/interaction/InteractionSystem.h"

namespace {
const auto reg = engine::RegisterComponent<ActioneDoneObjective>("ActioneDoneObjective")
                     .Base<PlayerObjective>()
                     .Field("ActionType", &ActioneDoneObjective::ActionType)
                     .Field("ActionsNumber", &ActioneDoneObjective::ActionsNumber);
}

void ActioneDoneObjective::SetActive() {
    actionsDoneCounter = 0;
    // Grabs arrive through their own event, and OnGrabbed turns each into a PICK_UP action.
    if (ActionType == ::ActionType::PICK_UP)
        InteractionSystem::OnObjectGrabbed.Add(this, &ActioneDoneObjective::OnGrabbed);
    else
        InteractionSystem::OnActionDone.Add(this, &ActioneDoneObjective::OnActionDone);
    listening_ = true;
}

void ActioneDoneObjective::HandleDone() {
    if (!listening_) return;
    listening_ = false;
    InteractionSystem::OnObjectGrabbed.Remove(this, &ActioneDoneObjective::OnGrabbed);
    InteractionSystem::OnActionDone.Remove(this, &ActioneDoneObjective::OnActionDone);
}

void ActioneDoneObjective::OnGrabbed(GrabbedObject*) {
    OnActionDone(::ActionType::PICK_UP);
}

void ActioneDoneObjective::OnActionDone(::ActionType type) {
    if (type != ActionType || stepCompleted) return;
    // With ActionsNumber 3 the third matching action completes the step; with 0 or less the first
    // one does.
    if (++actionsDoneCounter >= ActionsNumber) Complete();
}
