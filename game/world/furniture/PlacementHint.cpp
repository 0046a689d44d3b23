/*
 * Turns a hint's collider and renderers on and off in the physics step, from the held object's
 * name and the distance of the nearest matching piece. Start gathers the child components and
 * records whether they are enabled; FixedUpdate decides, and the two setters touch the components
 * on a change of state. The piece found last is kept in lastCandidate, so the scene is searched
 * only while that reference is empty.
 */
#include "world/furniture/PlacementHint.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/furniture/Furniture.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<PlacementHint>("PlacementHint")
                            .Field("checkFrequency", &PlacementHint::checkFrequency)
                            .Field("threshold", &PlacementHint::threshold)
                            .Field("targetName", &PlacementHint::targetName);

namespace {
// An empty prefix matches nothing. A name shorter than the prefix compares unequal, so "Tab" does
// not match "Table".
bool StartsWith(const std::string& name, const std::string& prefix) {
    return !prefix.empty() && name.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::string PlacementHint::NamePrefix(const std::string& name) {
    // Without a separator find_first_of gives npos and the whole name is kept; "Shelf_Big (2)"
    // gives "Shelf".
    return name.substr(0, name.find_first_of("_ -+(["));
}

void PlacementHint::Start() {
    if (targetName.empty()) targetName = NamePrefix(objectName());
    if (engine::Collider* collider = gameObject()->GetComponentInChildren<engine::Collider>(true)) {
        _collider = collider;
        // The recorded state must equal the real one, or the early return in SetCollider would
        // skip the first change.
        colliderState = collider->enabled();
        collider->gameObject()->setTag("PlacingHint");
    }
    _renderers.clear();
    rendererState = false;
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        _renderers.emplace_back(renderer);
        // One enabled renderer makes the state true, so the first SetRenderers(false) reaches them
        // all.
        rendererState = rendererState || renderer->enabled();
    }
}

void PlacementHint::SetRenderers(bool shown) {
    if (rendererState == shown) return;
    rendererState = shown;
    for (auto& renderer : _renderers)
        if (engine::MeshRenderer* alive = renderer.get()) alive->setEnabled(shown);
}

void PlacementHint::SetCollider(bool on) {
    if (colliderState == on) return;
    colliderState = on;
    if (engine::Collider* collider = _collider.get()) collider->setEnabled(on);
}

void PlacementHint::FixedUpdate() {
    const float now = engine::Time::time();
    // The time moves on only while the hand is empty; with something held the check runs in each
    // physics step.
    if (now < lastCheck) return;
    const InteractionSystem* interaction = InteractionSystem::Instance.get();
    GrabbedObject* held = interaction ? interaction->GetGrabbedObject() : nullptr;
    if (!held) {
        lastCheck = now + checkFrequency;
        SetCollider(false);
        SetRenderers(false);
        return;
    }
    if (!StartsWith(held->objectName(), targetName)) {
        SetCollider(false);
        SetRenderers(false);
        return;
    }
    SetCollider(true);
    engine::Transform* nearest = GetVisibilityTrigger(&held->transform());
    // Without a transform the distance counts as too far: a threshold of 0.2 gives 1.2, and the
    // ghost shows.
    const float distance =
        nearest ? glm::distance(transform().position(), nearest->position()) : threshold + 1.0f;
    SetRenderers(distance > threshold);
}

engine::Transform* PlacementHint::GetVisibilityTrigger(engine::Transform* candidate) {
    const glm::vec3 here = transform().position();
    // A destroyed piece counts as none, and the search runs again.
    if (!lastCandidate) {
        float best = 0.0f;
        for (Furniture* piece : gameObject()->scene()->FindObjectsOfType<Furniture>()) {
            if (!StartsWith(piece->objectName(), targetName)) continue;
            const float distance = glm::distance(here, piece->transform().position());
            // The first match is taken at whatever distance, so best is not read before it is set.
            if (!lastCandidate || distance < best) {
                lastCandidate = &piece->transform();
                best = distance;
            }
        }
    }
    engine::Transform* known = lastCandidate.get();
    // The held piece must be strictly nearer to replace the known one; at equal distance the known
    // one stays.
    if (candidate &&
        (!known || glm::distance(here, candidate->position()) < glm::distance(here, known->position()))) {
        lastCandidate = candidate;
        return candidate;
    }
    return known;
}
