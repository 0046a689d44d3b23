/*
 * Hands a customer's payment over on the first accepted tap: a card loses its outline and stays,
 * cash shrinks away and is destroyed, and the bound customer is told which way it paid. Without a
 * bound customer the tap still uses the object up, but nobody is told.
 */
#include "world/checkout/PaymentObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "world/customers/StoreClient.h"

namespace {
const auto reg = engine::RegisterComponent<PaymentObject>("PaymentObject")
                     .Base<Interactable>()
                     .Field("PaymentType", &PaymentObject::PaymentType);
constexpr float kHandOverTime = 0.3f;
const glm::vec4 kGreen{0, 1, 0, 1};
}  // namespace

void PaymentObject::Init(StoreClient* cl) {
    storeClient = cl;
    if (needOutline) ShowOutline(true, kGreen);
}

void PaymentObject::OnInteractionAction() {
    // A second tap (or one queued before the first was handled) is not a second payment.
    if (!CanInteract) return;
    CanInteract = false;
    StoreClient* client = storeClient.get();
    if (PaymentType == CheckoutType::Card) {
        ShowOutline(false);
        if (client) client->PayByCard(&transform());
        return;
    }
    // The shrink ends 0.3 s later, so the callback keeps a handle and tests it in case the object
    // is gone by then.
    engine::Ref<engine::GameObject> self = gameObject();
    engine::Tweens::Scale(&transform(), glm::vec3(0.0f), kHandOverTime).OnComplete([self] {
        if (self) engine::Destroy(self.get());
    });
    if (client) client->PayByCash();
}
