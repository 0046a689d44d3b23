#pragma once
#include "core/actions/ActionType.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

class GrabbedObject;

// Done when the player has done the action ActionsNumber times; a pick-up counts the objects grabbed.
class ActioneDoneObjective : public PlayerObjective {
public:
    ::ActionType ActionType = ::ActionType::PICK_UP;
    int ActionsNumber = 1;
    int actionsDoneCounter = 0;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnActionDone(::ActionType type);
    void OnGrabbed(GrabbedObject* grabbed);
    bool listening_ = false;
};
