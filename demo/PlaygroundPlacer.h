#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Test-scene helper: in its first frame fills the row layout on its object with copies of a template, one
// under each "Spot" transform.
class PlaygroundPlacer : public engine::Component {
public:
    engine::Ref<engine::GameObject> templateObject;
    // Placing done.
    bool latch = false;

    void Update() override;
};
