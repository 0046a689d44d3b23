/*
 * Keeps the lid state of a carried box, offers the matching lid action and removes the box when it
 * is trashed. Init comes first: it sets the catalogue entry, takes the layouts and settles the lid
 * of a box that does not open. Open and Close then change the closed flag, from which
 * GetAvailableActions picks its offer. Trashing runs once per box and ends in the destruction of
 * its game object.
 */
#include "world/boxes/CardboxGeneral.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "world/interaction/InteractionSystem.h"
#include "world/shelves/PlacingManager.h"

static const auto reg = engine::RegisterComponent<CardboxGeneral>("CardboxGeneral")
                            .Base<GrabbedObject>()
                            .Field("closed", &CardboxGeneral::closed)
                            .Field("IsOpenable", &CardboxGeneral::IsOpenable)
                            .Field("Animation", &CardboxGeneral::Animation)
                            .Field("placingTypes", &CardboxGeneral::placingTypes)
                            .Field("placingCenterSpot", &CardboxGeneral::placingCenterSpot);

void CardboxGeneral::Init(GeneralProduct* product, int number) {
    (void)number;
    productData = product;
    // Must be set before the layouts are requested, as they are made under this transform.
    if (!placingCenterSpot) placingCenterSpot = &transform();
    if (PlacingManager* manager = PlacingManager::Instance.get()) {
        layouts = manager->Initialize(placingTypes, placingCenterSpot.get());
    } else if (!placingTypes.empty()) {
        engine::Log::Error("Cardbox " + objectName() + ": no PlacingManager to take layouts from");
    }
    // With closed false, Open returns at once and IsOpened reports true.
    if (!IsOpenable) closed = false;
    CheckAnimations();
}

void CardboxGeneral::CheckAnimations() const {
    if (!IsOpenable) return;
    engine::Animation* animation = Animation.get();
    if (!animation || !animation->GetState(OpenClip) || !animation->GetState(CloseClip)) {
        engine::Log::Error("Cardbox " + objectName() + " opens but lacks its \"Open\" and \"Close\" clips");
    }
}

void CardboxGeneral::Open() {
    if (!closed) return;
    if (Animation) Animation->Play(OpenClip);
    closed = false;
}

void CardboxGeneral::Close() {
    if (closed) return;
    if (Animation) Animation->Play(CloseClip);
    closed = true;
}

std::vector<const ActionData*> CardboxGeneral::GetAvailableActions() {
    std::vector<const ActionData*> actions = GrabbedObject::GetAvailableActions();
    if (!IsOpenable) return actions;
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    if (!interaction) return actions;
    if (const ActionData* lid = interaction->GetAction(closed ? ActionType::OPEN : ActionType::CLOSE)) {
        // The lid action goes in front of the throw that the base class offers for a held box.
        actions.insert(actions.begin(), lid);
    }
    return actions;
}

bool CardboxGeneral::CanBeTrashed() {
    return !grabbed && !HasProducts();
}

void CardboxGeneral::TrashIt(engine::Transform* trashPoint) {
    if (alreadyTrashed) {
        engine::Log::Warning("Was trying to double trash, previously it could lead to critical error");
        return;
    }
    alreadyTrashed = true;
    // Inactive children are included, so no collider of the box stays enabled while it shrinks.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        collider->setEnabled(false);
    float time = kTrashTimePerMetre;
    const InteractionSystem* interaction = InteractionSystem::Instance.get();
    if (trashPoint && interaction && interaction->RayStart) {
        // A trash point 3 m from the eye gives 3 * 0.2 = 0.6 s; without a point or a ray start the
        // time stays 0.2 s.
        time = kTrashTimePerMetre * glm::length(trashPoint->position() - interaction->RayStart->position());
    }
    engine::Ref<engine::GameObject> box = gameObject();
    // The box is gone from the world only when this tween ends; the reference is tested then
    // because the object may have been destroyed earlier.
    engine::Tweens::Scale(&transform(), kTrashScale, time).OnComplete([box] {
        if (box) engine::Destroy(box.get());
    });
}

bool CardboxGeneral::IsInSafePosition() const {
    const float height = transform().position().y;
    // Both limits are excluded: 0 passes, 1.5 does not.
    return height > kSafeLow && height < kSafeHigh;
}

void CardboxGeneral::DelayedAction(float delay, std::function<void()> action) {
    // The caller gets no handle to cancel with, so an action has to check for itself whether it
    // still applies.
    StartRoutine(DelayedRoutine(delay, std::move(action)));
}

// The action is taken by value so that the coroutine owns it during the wait; a reference would
// dangle once DelayedAction returns.
engine::Routine CardboxGeneral::DelayedRoutine(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds(delay);
    if (action) action();
}
