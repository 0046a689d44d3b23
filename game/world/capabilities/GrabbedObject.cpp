/*
 * Moves an object between physics and the player's hand. A tap makes the body kinematic, marks the
 * object as held and passes it to InteractionSystem; ThrowAway reverses the flags and pushes the
 * body off. Awake prepares the grab point and the bounds beforehand. The grabbed flag decides
 * whether a throw is offered and whether another tap counts.
 */
#include "world/capabilities/GrabbedObject.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<GrabbedObject>("GrabbedObject")
                            .Base<Interactable>()
                            .Field("GrabedPosition", &GrabbedObject::GrabedPosition)
                            .Field("throwStrength", &GrabbedObject::throwStrength);

void GrabbedObject::Awake() {
    Interactable::Awake();
    if (!GrabedPosition) GrabedPosition = &transform();
    CalculateLocalBounds();
}

void GrabbedObject::OnInteractionAction() {
    if (grabbed) return;
    rigid = gameObject()->GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rigid.get()) {
        // Gravity and forces must not move the object while it is carried.
        body->useGravity = false;
        body->isKinematic = true;
    }
    ReadyForInteraction = false;
    CanInteract = false;
    // The flags are set before GrabObject, so the interaction system already meets the object in
    // its held state.
    grabbed = true;
    if (auto* interaction = InteractionSystem::Instance.get()) interaction->GrabObject(this, true);
}

std::vector<const ActionData*> GrabbedObject::GetAvailableActions() {
    std::vector<const ActionData*> actions;
    // The default action of the base class is not offered: a loose object has no actions here, a
    // held one only the throw.
    if (!grabbed) return actions;
    auto* interaction = InteractionSystem::Instance.get();
    if (const ActionData* action = interaction ? interaction->GetAction(ActionType::THROW) : nullptr)
        actions.push_back(action);
    return actions;
}

bool GrabbedObject::CanBeInteracted() {
    const auto* interaction = InteractionSystem::Instance.get();
    return Interactable::CanBeInteracted() && !(interaction && interaction->GetGrabbedObject());
}

void GrabbedObject::PlaceItem(Shelf* shelf) {
    (void)shelf;
}

void GrabbedObject::PerformAction(ActionType type) {
    (void)type;
}

std::string GrabbedObject::GetCanPlaceInfo(Shelf* shelf) {
    (void)shelf;
    // An empty reason means the shelf accepts the object, so a class that needs to refuse one has
    // to override this.
    return {};
}

glm::vec3 GrabbedObject::GetGrabShift() {
    const engine::Transform* grabPoint = GrabedPosition ? GrabedPosition.get() : &transform();
    const glm::vec3 offset = transform().position() - grabPoint->position();
    // Closer than 0.00001 units, the grab point counts as the object's own position and no turn is
    // needed.
    if (glm::dot(offset, offset) < 1e-10f) return glm::vec3(0.0f);
    const glm::quat remembered = transform().rotation();
    // The shift is measured with the object turned to yaw 180, so it does not depend on how the
    // object lies now. An unscaled grab point at local (0, 0.2, 0.1) then gives the shift (0,
    // -0.2, 0.1).
    transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    const glm::vec3 shift = transform().position() - grabPoint->position();
    transform().setRotation(remembered);
    return shift;
}

void GrabbedObject::ThrowAway(const glm::vec3& dir) {
    // A throw before the move into the hand has ended must not be pulled on by that move.
    engine::Tweens::Kill(&transform());
    CanInteract = true;
    grabbed = false;
    engine::Rigidbody* body = rigid.get();
    if (body) {
        body->isKinematic = false;
        body->useGravity = true;
    } else {
        // Nothing was cached, for example because the object had no body when picked up; a throw
        // needs one, so it is found or added.
        body = gameObject()->GetComponent<engine::Rigidbody>();
        if (!body) body = gameObject()->AddComponent<engine::Rigidbody>();
    }
    // Both as plain forces over the next step, so the throw keeps its designed feel.
    body->AddTorque(engine::Random::OnUnitSphere(), engine::ForceMode::Force);
    // The length of dir counts: at strength 200, a dir of length 0.5 gives a force of 100.
    body->AddForce(dir * throwStrength, engine::ForceMode::Force);
}

void GrabbedObject::CalculateLocalBounds() {
    const glm::vec3 remembered = transform().position();
    // At the origin the renderers' world bounds are already relative to the object; its rotation
    // and scale still shape them.
    transform().setPosition(glm::vec3(0.0f));
    // Starts as a point at the object's position, which the box therefore always contains; without
    // renderers the extents stay zero.
    engine::Bounds box{transform().position(), glm::vec3(0.0f)};
    for (const engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>())
        box.Encapsulate(renderer->bounds());
    boundsInfo.center = MyExtensions::RoundToPlaces(box.center - transform().position(), 4);
    boundsInfo.extents = MyExtensions::RoundToPlaces(box.extents, 4);
    // The object must get its place back before anything else reads it.
    transform().setPosition(remembered);
}
