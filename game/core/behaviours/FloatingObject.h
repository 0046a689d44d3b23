#pragma once
#include "engine/core/Component.h"

// Bobs up and down forever: magnitude metres up in the parent's space and back, speed seconds each way.
class FloatingObject : public engine::Component {
public:
    float speed = 0.9f;
    float magnitude = 0.075f;

    void Start() override;
    void OnDestroy() override;
};
