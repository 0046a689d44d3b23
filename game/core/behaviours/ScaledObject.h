#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

// Pulses its scale between the start scale and MaxScale times it, ScaleTime seconds each way, while on.
class ScaledObject : public engine::Component {
public:
    float MaxScale = 1.1f;
    float ScaleTime = 0.4f;
    bool Autoscale = false;
    bool scaling = false;
    engine::TweenHandle tw;
    glm::vec3 baseScale{1.0f};
    glm::vec3 largeScale{1.0f};
    bool scaleUp = false;

    void Awake() override;
    void Start() override;
    // Starts the pulse towards the large scale (a running one heads there at once, in one chain) or stops it
    // where the scale is.
    void SetScaling(bool flag);
    // Reverses the pulse; runs when a leg completes.
    void ScaleMe();

private:
    void ScaleTo(const glm::vec3& target);
};
