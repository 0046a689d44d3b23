#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// Keeps facing the player's camera; does nothing while there is no player.
class LookAtPlayerPosition : public engine::Component {
public:
    void Update() override { UpdatePos(); }
    void UpdatePos();

    // Where the player's camera is: the player body registers itself here; empty means no player.
    static std::function<engine::Transform*()>& PlayerCamera();
};
