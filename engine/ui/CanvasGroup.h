#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Fades and gates a subtree: its alpha multiplies the graphics below, interactable gates their controls, and
// blocksRaycasts takes the whole subtree out of the interface ray cast when false.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // stop combining with groups further up

    // Combined values of the enabled groups on the object and its parents.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace engine::ui
