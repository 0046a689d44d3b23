#pragma once
#include "engine/core/Event.h"

// The player's look settings as the settings screen changes them; the player's input system listens, so the
// interface reaches the player without including it.
struct LookSettings {
    // Raised with true for the joystick with a drag area for looking, false for two joysticks.
    static inline engine::Event<bool> ControllerTypeChanged;
    // Raised with the new look sensitivity factor.
    static inline engine::Event<float> RotationSensitivityChanged;
};
