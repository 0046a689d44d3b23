#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"

namespace engine {
class Collider;
class MeshRenderer;
class Transform;
}  // namespace engine

// A ghost copy of a piece at a suggested spot: shown while the player carries a piece whose name starts with
// the hint's, until a matching piece stands on the spot; the aim ray finds it through its "PlacingHint"
// collider, and the held piece then snaps onto it.
class PlacementHint : public CoffeeBaseBehaviour {
public:
    // Seconds between checks while nothing is held.
    float checkFrequency = 0.01f;
    // Metres: the ghost hides once a matching piece is this near.
    float threshold = 0.2f;
    // Name prefix of the pieces the hint is for; from the object's name when empty.
    std::string targetName;
    engine::Ref<engine::Collider> _collider;
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    // Engine time of the next idle check.
    float lastCheck = 0.0f;
    bool rendererState = false;
    bool colliderState = false;
    // The matching piece found nearest to the hint.
    engine::Ref<engine::Transform> lastCandidate;

    void Start() override;
    void FixedUpdate() override;

    // The object's name cut at the first of "_ -+([".
    static std::string NamePrefix(const std::string& name);
    // The matching piece nearest to the hint: the held candidate or a piece already in the scene.
    engine::Transform* GetVisibilityTrigger(engine::Transform* candidate);

private:
    void SetRenderers(bool shown);
    void SetCollider(bool on);
};
