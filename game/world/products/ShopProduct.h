#pragma once
#include "world/capabilities/Interactable.h"

class ProductData;

// One product item in the store. Stand-in until product items are built: a tap does nothing yet.
class ShopProduct : public Interactable {
public:
    // The catalogue entry; set when made.
    ProductData* productData = nullptr;

    void OnInteractionAction() override {}
};
