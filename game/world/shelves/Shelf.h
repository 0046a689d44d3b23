#pragma once
#include "world/capabilities/Interactable.h"

// One shelf of a cupboard; aimed at while holding a box it becomes the place the box's contents go. Stand-in
// until shelves are built: a tap does nothing yet.
class Shelf : public Interactable {
public:
    Shelf() { defaultAction = ActionType::PUT_ON; }

    void OnInteractionAction() override {}
};
