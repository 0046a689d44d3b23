#pragma once

namespace engine {
class Transform;
}

// A street point ranked for spawning: its distance from the player's eye (the largest float sorts it last)
// and the side of the street it belongs to.
struct Place {
    engine::Transform* position = nullptr;
    float distance = 0.0f;
    bool right = false;
};
