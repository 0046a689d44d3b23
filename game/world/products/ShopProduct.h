#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "world/capabilities/Interactable.h"

class Checkout;
class ProductData;
class Shelf;
namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

// One product item in the world: in a box, on a shelf spot, in a customer's basket or on the counter. It is
// tappable only while the game has made it ready, for pickup from a counter cupboard or for scanning.
class ShopProduct : public Interactable {
public:
    static constexpr float kGrowTime = 0.75f;
    static constexpr float kConsumeTime = 0.25f;

    // Seconds of a jump to a spot.
    float jumpTime = 0.5f;
    // The price the customer pays for this item, fixed when taken.
    float currentPrice = 0.0f;
    // The catalogue entry; set when made.
    ProductData* productData = nullptr;
    // Deactivate the object when the current move ends.
    bool shouldHide = false;
    // The item's collider (on the object or its first descendant with one), found when made ready.
    engine::Ref<engine::Collider> collid;
    // The checkout the item lies on.
    engine::Ref<Checkout> myCheckout;
    // The shelf the item is to be handed over from.
    engine::Ref<Shelf> myShelf;

    Checkout* AssignedCheckout() const { return myCheckout.get(); }
    Shelf* AssignedShelf() const { return myShelf.get(); }

    // Made not interactable before its first frame.
    void Start() override;
    void OnInteractionAction() override;

    // Moves the item onto the spot: at once (growing from nothing) or in a jump of jumpHeight.
    engine::SequenceHandle PlaceOnSpot(engine::Transform* spot, float jumpHeight, bool immediate);
    // Moves and turns to the target over time; hideOnEnd deactivates the item when it arrives.
    void MoveTo(engine::Transform* target, float time, bool hideOnEnd);
    void SetReadyForInteraction(bool interact);
    void SetCanBeScanned(bool flag);
    void SetReadyForCheckout(Checkout* checkout, bool canBeScanned);
    void SetReadyForPickup(bool canBePickedUp, Shelf* shelf, bool autoPickup);
    // The shelf the item stands on, or the single shelf of the furniture it stands in; none otherwise.
    Shelf* FindOutShelf();
    // Hands over the assigned shelf's top item; returns that shelf (none when unassigned).
    Shelf* TakeFromShelf();
    void SetCurrentPrice();
    float GetCurrentPrice() const { return currentPrice; }

    // Shrinks the object away and destroys it.
    static void Consume(engine::GameObject* objectToConsume);

private:
    void FindCollider();
};
