#pragma once
#include "engine/core/Ref.h"
#include "world/capabilities/Interactable.h"

namespace engine {
class Transform;
}

// The bin that takes trash the player throws away. Stand-in until dirt is built: a tap does nothing yet.
class TrashBin : public Interactable {
public:
    // Where thrown things disappear.
    engine::Ref<engine::Transform> trashPoint;

    void OnInteractionAction() override {}
};
