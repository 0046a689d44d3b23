/*
 * Moves a product item between spots and turns a tap on it into a pickup, a scan or its removal.
 * Making the item ready enables its collider, opens it for tapping and records the shelf or
 * checkout it belongs to. The tap then chooses its path from those two references, looking at the
 * shelf first, so a shelf left assigned hides the checkout. Tween completions check their
 * references before use, because the item or its spot may be gone by the time they run.
 */
#include "world/products/ShopProduct.h"

#include "core/catalogue/ProductData.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "world/checkout/Checkout.h"
#include "world/furniture/Furniture.h"
#include "world/interaction/InteractionSystem.h"
#include "world/shelves/Shelf.h"
#include "world/tuning/SettingsManager.h"

static const auto reg = engine::RegisterComponent<ShopProduct>("ShopProduct")
                            .Base<Interactable>()
                            .Field("jumpTime", &ShopProduct::jumpTime)
                            .Field("collid", &ShopProduct::collid);

void ShopProduct::Start() {
    CanInteract = false;
}

void ShopProduct::FindCollider() {
    if (collid) return;
    collid = GetComponent<engine::Collider>();
    if (!collid) collid = GetComponentInChildren<engine::Collider>(true);
}

engine::SequenceHandle ShopProduct::PlaceOnSpot(engine::Transform* spot, float jumpHeight, bool immediate) {
    engine::Transform& self = transform();
    engine::SequenceHandle sequence = engine::Tweens::Sequence(&self);
    if (!spot) {
        engine::Log::Error("ShopProduct: no spot to place " + objectName() + " on");
        return sequence;
    }
    // Earlier moves end before a new one starts, otherwise two tweens would pull the item to
    // different places. The sequences returned below are therefore created after this call.
    engine::Tweens::Kill(&self);
    if (immediate) {
        self.SetPositionAndRotation(spot->position(), spot->rotation());
        self.SetParent(spot, true);
        // Read after parenting, because local scale is relative to the parent; a value read
        // earlier could make the item grow to the wrong size under a scaled spot.
        const glm::vec3 scale = self.localScale();
        self.setLocalScale(glm::vec3(0.0f));
        return engine::Tweens::Sequence(&self).Append(
            engine::Tweens::Scale(&self, scale, kGrowTime).SetEase(engine::Ease::OutBounce));
    }
    engine::Ref<engine::Transform> target = spot;
    engine::Ref<ShopProduct> item = this;
    return engine::Tweens::Sequence(&self)
        .Append(engine::Tweens::Jump(&self, spot->position(), jumpHeight, 1, jumpTime))
        .Join(engine::Tweens::Rotate(&self, spot->eulerAngles(), jumpTime))
        .OnComplete([item, target] {
            if (!item || !target) return;
            // Parented only on landing. Zeroing the local position then puts the item exactly on
            // the spot, even if the spot moved during the jump.
            item->transform().SetParent(target.get(), true);
            item->transform().setLocalPosition(glm::vec3(0.0f));
        });
}

void ShopProduct::MoveTo(engine::Transform* target, float time, bool hideOnEnd) {
    if (!target) return;
    // Kept in the item rather than in the completion, so a later MoveTo also decides whether a
    // move still under way hides the item.
    shouldHide = hideOnEnd;
    engine::Ref<ShopProduct> item = this;
    engine::Tweens::Sequence(&transform())
        .Append(engine::Tweens::Move(&transform(), target->position(), time))
        .Join(engine::Tweens::Rotate(&transform(), target->eulerAngles(), time))
        .OnComplete([item] {
            if (!item || !item->shouldHide) return;
            item->shouldHide = false;
            item->gameObject()->SetActive(false);
        });
}

void ShopProduct::SetReadyForInteraction(bool interact) {
    FindCollider();
    // Enabled whatever the argument: passing false closes the item for tapping but leaves its
    // collider on.
    if (collid) collid->setEnabled(true);
    SetCanBeScanned(interact);
}

void ShopProduct::SetCanBeScanned(bool flag) {
    CanInteract = flag;
    if (flag) {
        ShowOutline(true, kGreen);
    } else {
        ReadyForInteraction = false;
        ShowOutline(false);
    }
}

void ShopProduct::SetReadyForCheckout(Checkout* checkout, bool canBeScanned) {
    SetReadyForInteraction(canBeScanned);
    myCheckout = checkout;
}

void ShopProduct::SetReadyForPickup(bool canBePickedUp, Shelf* shelf, bool autoPickup) {
    SetReadyForInteraction(canBePickedUp);
    myShelf = shelf;
    // Has to come last, since the tap handler reads the shelf and the open state set above.
    if (autoPickup) OnInteractionAction();
}

Shelf* ShopProduct::FindOutShelf() {
    if (Shelf* shelf = GetComponentInParent<Shelf>(true)) return shelf;
    engine::Transform* parent = transform().parent();
    if (!parent) return nullptr;
    Furniture* piece = parent->gameObject()->GetComponentInParent<Furniture>(true);
    if (!piece) return nullptr;
    const std::vector<Shelf*> shelves = piece->GetComponentsInChildren<Shelf>(true);
    // Furniture with two or more shelves gives none, as nothing here tells which of them holds the
    // item.
    return shelves.size() == 1 ? shelves.front() : nullptr;
}

Shelf* ShopProduct::TakeFromShelf() {
    Shelf* shelf = myShelf.get();
    if (!shelf) return nullptr;
    // The shelf gives up its last product, which need not be this item.
    shelf->RemoveLastProduct();
    // With the shelf cleared, the next tap takes the checkout path in OnInteractionAction.
    myShelf = nullptr;
    return shelf;
}

void ShopProduct::SetCurrentPrice() {
    // Copies the price of this moment, so later changes to the store price do not reach the item.
    // Without a catalogue entry the old price stays.
    if (productData) currentPrice = productData->MyStorePrice();
}

void ShopProduct::OnInteractionAction() {
    ShowOutline(false);
    // Closed before any work is done, so a second tap cannot hand over or scan the same item
    // again.
    CanInteract = false;
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    if (myShelf) {
        Checkout* checkout = interaction ? interaction->CurrentCheckout() : nullptr;
        if (!checkout) {
            engine::Log::Warning("Checkout is not set, this was previously critical error");
            return;
        }
        const SettingsManager* settings = SettingsManager::Instance.get();
        if (settings && settings->pickupAllAtOnce) myShelf->PickUpAll(this);
        checkout->CheckoutProduct(this);
        return;
    }
    Checkout* checkout = myCheckout.get();
    if (checkout && interaction && !interaction->CanScanProduct(checkout)) return;
    // An item with neither shelf nor checkout is simply used up: it shrinks away and is destroyed.
    if (!checkout) {
        Consume(gameObject());
        return;
    }
    // The remaining items are scanned only after this one has been accepted.
    if (checkout->OnProductScanned(this, true, true)) {
        const SettingsManager* settings = SettingsManager::Instance.get();
        if (settings && settings->scanAllAtOnce) checkout->ScanAll(true, false);
    }
}

void ShopProduct::Consume(engine::GameObject* objectToConsume) {
    if (!objectToConsume) return;
    engine::Ref<engine::GameObject> target = objectToConsume;
    engine::Transform* t = &objectToConsume->transform();
    engine::Tweens::Scale(t, glm::vec3(0.0f), kConsumeTime)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([target] {
            if (!target) return;
            // Detached first, so the former parent no longer counts it among its children when it
            // is destroyed.
            target->transform().SetParent(nullptr, true);
            engine::Destroy(target.get());
        });
}
