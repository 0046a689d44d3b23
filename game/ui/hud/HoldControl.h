#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/hud/ProgressBar.h"

namespace engine {
class GameObject;
}

// The long-press progress ring; it is visible exactly while its object is active.
class HoldControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> ring;  // the ring's object; this object when not set
    engine::Ref<ProgressBar> progress;

    // Shows the ring at 0.
    void StartHold();
    void UpdateVal(float val);
    void EndHold();
    bool IsVisible() const;
    // The progress last given.
    float shownProgress() const { return value_; }

private:
    engine::GameObject* Ring() const;
    float value_ = 0;
};
