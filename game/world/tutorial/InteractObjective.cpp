/*
 * Waits for a tap on one of several objects and marks the first with an arrow. SetActive
 * subscribes to each object that is present and not already on, and remembers it in listened_;
 * OnInteracted completes the step, and HandleDone hides the arrow and unsubscribes. The static
 * bounds helpers work out the arrow's place and also serve other objectives.
 */
#include "world/tutorial/InteractObjective.h"

#include "core/interfaces/IOnOffStateable.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/capabilities/Interactable.h"

namespace {
const auto reg = engine::RegisterComponent<InteractObjective>("InteractObjective")
                     .Base<PlayerObjective>()
                     .Field("InteractObjects", &InteractObjective::InteractObjects)
                     .Field("ArrowPosDiff", &InteractObjective::ArrowPosDiff)
                     .Field("BaseOnBounds", &InteractObjective::BaseOnBounds);

// Gives a default box when the object has no renderer of its own.
engine::Bounds RenderBounds(const engine::Transform& target) {
    const engine::Renderer* renderer = target.gameObject()->GetComponent<engine::Renderer>();
    return renderer ? renderer->bounds() : engine::Bounds{};
}
}  // namespace

void InteractObjective::SetActive() {
    int counted = 0, missing = 0;
    for (const auto& object : InteractObjects) {
        Interactable* interactable = object.get();
        if (!interactable) {
            ++missing;
            continue;
        }
        auto* state = dynamic_cast<const Interfaces::IOnOffStateable*>(interactable);
        if (state && state->IsOn()) continue;
        interactable->OnInteractionDone.Add(this, &InteractObjective::OnInteracted);
        listened_.push_back(object);
        ++counted;
    }
    // Missing references must not pass for finished work: the step completes by itself only when
    // the list is empty or every object in it is already on.
    if (counted == 0 && missing > 0) {
        engine::Log::Error("InteractObjective: the objects to tap are missing; the step waits");
        return;
    }
    if (counted == 0) {
        Complete();
        return;
    }
    Interactable* first = InteractObjects.front().get();
    auto* tutorial = TutorialManager::Instance.get();
    if (first && tutorial)
        tutorial->ShowTutorialArrow(GetArrowPos(first->transform(), BaseOnBounds, ArrowPosDiff),
                                    &first->transform());
}

void InteractObjective::HandleDone() {
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->HideArrow();
    // Walks the remembered objects rather than InteractObjects, skipping those that no longer
    // exist.
    for (const auto& object : listened_)
        if (Interactable* interactable = object.get())
            interactable->OnInteractionDone.Remove(this, &InteractObjective::OnInteracted);
    listened_.clear();
}

void InteractObjective::OnInteracted() {
    if (stepCompleted) return;
    Complete();
}

glm::vec3 InteractObjective::GetArrowPos(const engine::Transform& target, bool baseOnBounds,
                                         const glm::vec3& shift) {
    glm::vec3 pos = target.position();
    if (baseOnBounds) {
        const engine::Bounds bounds = GetBounds(target);
        // A zero width means nothing drawn was found, so the origin stays. Otherwise a centre at
        // height 1 with a half-height of 0.5 and a shift of 0.2 puts the arrow at 1.7.
        if (bounds.size().x != 0.0f) pos = bounds.center + glm::vec3(0.0f, 1.0f, 0.0f) * bounds.extents.y;
    }
    return pos + shift;
}

engine::Bounds InteractObjective::GetBounds(const engine::Transform& target) {
    engine::Bounds bounds = RenderBounds(target);
    if (bounds.extents.x != 0.0f) return bounds;
    // Starts from an empty box at the target's origin, so the result includes that origin. A child
    // without a renderer is searched recursively; a drawn child contributes only its own box.
    bounds = engine::Bounds{target.position(), glm::vec3(0.0f)};
    for (const engine::Transform* child : target.children()) {
        const bool drawn = child->gameObject()->GetComponent<engine::Renderer>() != nullptr;
        bounds.Encapsulate(drawn ? RenderBounds(*child) : GetBounds(*child));
    }
    return bounds;
}
