#pragma once
#include "engine/tween/Ease.h"

namespace engine {

// Process-wide defaults applied to tweens when they are made.
struct TweenSettings {
    // Ease of tweeners that set none (sequences default to Linear).
    Ease defaultEase = Ease::OutQuad;
    float defaultOvershoot = kDefaultOvershoot;
    bool defaultAutoKill = true;
    // Reservations for new tween systems; SetCapacity also applies them to the current one.
    int tweenerCapacity = 200;
    int sequenceCapacity = 50;

    static TweenSettings& Get();
    // Back to the values above (tests call it between cases).
    static void Reset();
};

}  // namespace engine
