#pragma once
#include "world/capabilities/Interactable.h"

namespace Systems::Interaction {

// A piece of trash on the store floor; a tap collects it.
class Trash : public Interactable {
public:
    void OnInteractionAction() override;
};

}  // namespace Systems::Interaction
