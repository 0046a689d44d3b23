#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "world/capabilities/Interactable.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class Shelf;

// An interactable the player can also hold: a tap brings it into the hand, a throw gives it back to physics.
class GrabbedObject : public Interactable {
public:
    // The point of the object that is brought to the hand; the object's own transform when unset.
    engine::Ref<engine::Transform> GrabedPosition;
    // In the player's hand.
    bool grabbed = false;
    // The rigid body, cached when picked up.
    engine::Ref<engine::Rigidbody> rigid;
    // Force factor of a throw.
    float throwStrength = 200.0f;
    // Box around every renderer of the object, relative to its position.
    engine::Bounds boundsInfo;

    void Awake() override;

    void OnInteractionAction() override;
    std::vector<const ActionData*> GetAvailableActions() override;
    bool CanBeInteracted() override;

    // Puts the held object's contents on a shelf.
    virtual void PlaceItem(Shelf* shelf);
    // Reacts to an action.
    virtual void PerformAction(ActionType type);
    // Empty when the object can be placed on that shelf; otherwise the reason for the info line.
    virtual std::string GetCanPlaceInfo(Shelf* shelf);

    // The offset that brings GrabedPosition to the hand.
    glm::vec3 GetGrabShift();
    // Releases the object into physics with a force dir * throwStrength and a random torque.
    void ThrowAway(const glm::vec3& dir);
    void CalculateLocalBounds();
};
