#pragma once
#include "world/capabilities/Interactable.h"

// The store computer: a tap opens the shop screen.
class Computer : public Interactable {
public:
    void OnInteractionAction() override;
};
