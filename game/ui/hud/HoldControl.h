#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The long-press progress ring; it is visible exactly while its object is active.
class HoldControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> ring;  // the ring's object; this object when not set

    void StartHold();
    void UpdateVal(float val) { progress_ = val; }
    void EndHold();
    bool IsVisible() const;
    float progress() const { return progress_; }

private:
    engine::GameObject* Ring() const;
    float progress_ = 0;
};
