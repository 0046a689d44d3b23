#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Free-fly debug camera of the test scenes: the mouse turns the camera object (pitch held within
// [minY, maxY]), W/S and A/D move this object by a fixed step per frame in its own axes.
class RotateMoveCamera2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> Camera;
    float minY = -45, maxY = 45;
    float sensX = 100, sensY = 100;
    float rotationX = 0, rotationY = 0;
    // Last axis readings.
    float MouseX = 0, MouseY = 0;
    // Units moved per frame, not scaled by the frame time.
    static constexpr float kStep = 0.03f;
    // Mouse axis per pixel of pointer movement.
    static constexpr float kAxisPerPixel = 0.1f;

    void Update() override;
};
