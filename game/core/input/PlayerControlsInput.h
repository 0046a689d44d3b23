#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Event.h"

// What the interface reads of the player's controls without including the player: the look area's drags and
// the input the player's input system hands the body. The player's side fills the readers in; unset they read
// nothing.
struct PlayerControlsInput {
    // Raised with every drag on the look area (the look area's own drag event is this one).
    static inline engine::Event<glm::vec2> LookDragged;
    // The movement input, whatever the look scheme.
    static inline glm::vec2 (*movement)() = nullptr;
    // The look stick of the standard scheme; zero in the drag scheme.
    static inline glm::vec2 (*lookStick)() = nullptr;

    static glm::vec2 Movement() { return movement ? movement() : glm::vec2(0.0f); }
    static glm::vec2 LookStick() { return lookStick ? lookStick() : glm::vec2(0.0f); }
};
