#pragma once
#include "core/actions/ActionType.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "world/capabilities/Interactable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The bin that swallows what the player throws in: its lid opens a little while it is aimed at, wide on
// every throw, and slams shut on whatever trashable object touches it.
class TrashBin : public Interactable {
public:
    static constexpr float kAimAngle = 20.0f;
    static constexpr float kAimTime = 0.25f;
    static constexpr float kThrowAngle = 90.0f;
    static constexpr float kThrowOpenTime = 0.5f;
    static constexpr float kThrowWait = 1.5f;
    static constexpr float kCloseTime = 0.25f;

    // Where thrown things disappear.
    engine::Ref<engine::Transform> trashPoint;
    // The lid's hinge.
    engine::Ref<engine::Transform> hinge;
    // The lid's throw animation runs; the aim leaves the lid alone meanwhile.
    bool fullThrow = false;

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void OnInteractionAction() override {}
    // Stays a target while the player holds something, so a throw can aim at it.
    bool CanBeInteracted() override { return CanInteract; }
    void HandleInteraction(bool begin) override;

    engine::TweenHandle OpenLid(float angle, float time);
    engine::TweenHandle CloseLid(float time, engine::Ease kind);
    void StopLid();

private:
    void OnActionDone(ActionType type);
    void Swallow(engine::GameObject* other);
    engine::SequenceHandle sequence;
};
