/*
 * Moves the bin's lid and passes trashable objects on to be trashed. Aiming opens the lid a
 * little, a THROW action plays an open, wait and close sequence, and a trashable object touching
 * the bin starts the closing at once. The flag fullThrow gives a throw priority over aiming: it is
 * set when the sequence starts and cleared when a closing tween completes, and further throws are
 * ignored meanwhile.
 */
#include "world/dirt/TrashBin.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "world/capabilities/ITrashable.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<TrashBin>("TrashBin")
                            .Base<Interactable>()
                            .Field("trashPoint", &TrashBin::trashPoint)
                            .Field("hinge", &TrashBin::hinge);

void TrashBin::Start() {
    InteractionSystem::OnActionDone.Add(this, &TrashBin::OnActionDone);
}

void TrashBin::OnDestroy() {
    // The event is static and outlives this bin, so the handler has to be taken off here.
    InteractionSystem::OnActionDone.Remove(this, &TrashBin::OnActionDone);
    StopLid();
}

void TrashBin::OnActionDone(ActionType type) {
    if (type != ActionType::THROW || fullThrow || !hinge) return;
    fullThrow = true;
    StopLid();
    // Opening takes 0.5 s, the wait 1.5 s and the closing 0.25 s, so an undisturbed throw lasts
    // 2.25 s.
    sequence = engine::Tweens::Sequence(this)
                   .Append(OpenLid(kThrowAngle, kThrowOpenTime))
                   .AppendInterval(kThrowWait)
                   .Append(CloseLid(kCloseTime, engine::Ease::OutBounce));
}

void TrashBin::HandleInteraction(bool begin) {
    Interactable::HandleInteraction(begin);
    if (fullThrow) return;
    StopLid();
    if (begin)
        OpenLid(kAimAngle, kAimTime);
    else
        CloseLid(kCloseTime, engine::Ease::InCubic);
}

engine::TweenHandle TrashBin::OpenLid(float angle, float time) {
    if (!hinge) return {};
    return engine::Tweens::LocalRotate(hinge.get(), glm::vec3(-angle, 0.0f, 0.0f), time)
        .SetEase(engine::Ease::OutCubic);
}

engine::TweenHandle TrashBin::CloseLid(float time, engine::Ease kind) {
    if (!hinge) return {};
    // The callback holds a Ref and tests it, since the bin may be gone when the tween ends.
    engine::Ref<TrashBin> self = this;
    return engine::Tweens::LocalRotate(hinge.get(), glm::vec3(0.0f), time).SetEase(kind).OnComplete([self] {
        if (TrashBin* bin = self.get()) bin->fullThrow = false;
    });
}

void TrashBin::StopLid() {
    if (hinge) engine::Tweens::Kill(hinge.get());
    sequence.Kill();
}

void TrashBin::OnCollisionEnter(const engine::Collision& collision) {
    Swallow(collision.gameObject());
}

void TrashBin::OnTriggerEnter(engine::Collider* other) {
    Swallow(other ? other->gameObject() : nullptr);
}

void TrashBin::Swallow(engine::GameObject* other) {
    // The layer is an index and the mask a set of bits: layer 3 is tested as bit value 8.
    if (!other || !((1 << other->layer()) & InteractionSystem::InteractionLayerMask)) return;
    auto* trashable = other->GetComponentInParent<ITrashable>();
    if (!trashable || !trashable->CanBeTrashed()) return;
    // This also kills a running throw sequence with its own closing tween, so the CloseLid below
    // is what clears fullThrow.
    StopLid();
    CloseLid(kCloseTime, engine::Ease::OutBounce);
    trashable->TrashIt(trashPoint.get());
}
