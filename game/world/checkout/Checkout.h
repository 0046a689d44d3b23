#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "world/capabilities/ILeavable.h"
#include "world/capabilities/IOperable.h"
#include "world/capabilities/Interactable.h"

namespace engine {
class Transform;
}
class ShopProduct;
class StoreClient;

// A checkout counter with its queue of customers. Stand-in until the checkout is built: the player steps
// behind it with a tap and leaves it, and it offers the move-on and leave actions while operated.
class Checkout : public Interactable, public Interfaces::IOperable, public ILeavable {
public:
    // The customer being served.
    engine::Ref<StoreClient> currentClient;
    // The player operates this checkout.
    bool playerInCheckout = false;
    // The point the player's view is turned to while operating.
    engine::Ref<engine::Transform> lookAt;
    // How far the player's view is lowered while operating.
    float viewLowering = 0.15f;
    // Distance from the look-at point at which the player is placed.
    float operableDistance = 0.6f;

    // Customers in the queue.
    virtual int GetQueueLength() const { return 0; }
    // Every queue position is taken.
    virtual bool HasMaxQueue() const { return false; }
    // The first queue position.
    virtual engine::Transform* GetCheckoutPosition() const { return nullptr; }

    void OnInteractionAction() override { Enter(); }
    // While operated: the move-on action when there is equipment to step to, then leave.
    std::vector<const ActionData*> GetAvailableActions() override;

    glm::vec3 OperableLookAt() override;
    engine::Transform* GetApproachPosition() override { return nullptr; }
    float OperableDistance() override { return operableDistance; }
    float OperableViewLowering() override { return viewLowering; }
    std::vector<ProductData*> GetAvailableProducts() override { return {}; }
    void Enter() override;
    void Leave() override;
    // Shows the actions again.
    void RefreshActions();
    // Takes a counter item handed over by the clerk (logged until the checkout is built).
    virtual void CheckoutProduct(ShopProduct* product);
    // Scans an item on the counter; false when it is not taken (logged until the checkout is built).
    virtual bool OnProductScanned(ShopProduct* product, bool consumeWhenDone, bool withSound);
    // Scans every item on the counter.
    virtual void ScanAll(bool consumeWhenDone, bool withSound);
};
