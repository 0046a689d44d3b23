#pragma once
#include "world/capabilities/Interactable.h"

// The price tag of a shelf. Stand-in until the stations are built: a tap does nothing yet.
class PriceLabel : public Interactable {
public:
    void OnInteractionAction() override {}
};
