#pragma once
#include "engine/core/Component.h"

// Keeps facing the player's camera; does nothing while there is no player.
class LookAtPlayerPosition : public engine::Component {
public:
    void Update() override { UpdatePos(); }
    void UpdatePos();
};
