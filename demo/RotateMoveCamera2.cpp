/*
 * Each frame turns the camera object from the mouse and moves this component's own object from the
 * keys. The angles accumulate in rotationX and rotationY and are never read back from the camera,
 * so a rotation set elsewhere is replaced at the next turn.
 */
#include "demo/RotateMoveCamera2.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace {
const auto reg = engine::RegisterComponent<RotateMoveCamera2>("RotateMoveCamera2")
                     .Field("Camera", &RotateMoveCamera2::Camera)
                     .Field("minY", &RotateMoveCamera2::minY)
                     .Field("maxY", &RotateMoveCamera2::maxY)
                     .Field("sensX", &RotateMoveCamera2::sensX)
                     .Field("sensY", &RotateMoveCamera2::sensY);
}

void RotateMoveCamera2::Update() {
    const glm::vec2 axes = engine::Input::mouseDelta() * kAxisPerPixel;
    if (axes.x != MouseX || axes.y != MouseY) {
        const float dt = engine::Time::deltaTime();
        // With sensX 100 and a 0.02 s frame, 20 pixels give an axis of 2 and a turn of 2 * 100 *
        // 0.02 = 4 degrees.
        rotationX += axes.x * sensX * dt;
        // std::clamp needs its low bound first, so the limits are ordered here in case the scene
        // data has them swapped.
        rotationY = std::clamp(rotationY + axes.y * sensY * dt, std::min(minY, maxY), std::max(minY, maxY));
        MouseX = axes.x;
        MouseY = axes.y;
        if (auto* camera = Camera.get()) camera->transform().setLocalEulerAngles({-rotationY, rotationX, 0});
    }
    using engine::Input;
    using engine::KeyCode;
    // W wins over S and D over A when both are held; the two pairs are independent, so W with D
    // moves diagonally.
    if (Input::GetKey(KeyCode::W))
        transform().Translate({0, 0, kStep});
    else if (Input::GetKey(KeyCode::S))
        transform().Translate({0, 0, -kStep});
    if (Input::GetKey(KeyCode::D))
        transform().Translate({kStep, 0, 0});
    else if (Input::GetKey(KeyCode::A))
        transform().Translate({-kStep, 0, 0});
}
