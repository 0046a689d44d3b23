#pragma once
#include "engine/core/Ref.h"
#include "world/capabilities/Interactable.h"
#include "world/checkout/CheckoutType.h"

class StoreClient;

// The card or cash a paying customer holds out; a tap hands it over, once.
class PaymentObject : public Interactable {
public:
    // Card or cash; set in the template.
    CheckoutType PaymentType = CheckoutType::Cash;
    // The paying customer.
    engine::Ref<StoreClient> storeClient;

    // Binds the customer and outlines the object in green.
    void Init(StoreClient* cl);
    void OnInteractionAction() override;
};
