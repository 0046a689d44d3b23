/*
 * Lets on-screen buttons and sticks act as virtual controls by writing their state to Input under
 * controlPath, where action bindings can read it. Each gesture ends by writing zero, and disabling
 * the component ends it too, so a control is not left held.
 */
#include "engine/input/OnScreenControls.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/input/Input.h"

namespace engine {

static const auto buttonReg =
    RegisterComponent<OnScreenButton>("OnScreenButton").Field("controlPath", &OnScreenButton::controlPath);
static const auto stickReg = RegisterComponent<OnScreenStick>("OnScreenStick")
                                 .Field("controlPath", &OnScreenStick::controlPath)
                                 .Field("movementRange", &OnScreenStick::movementRange);

void OnScreenButton::Press() {
    pressed_ = true;
    Input::WriteControl(controlPath, {1.0f, 0.0f});
}

void OnScreenButton::Release() {
    // Without a press there is nothing to undo, and writing zero could overwrite another writer of
    // the same path.
    if (!pressed_) return;
    pressed_ = false;
    Input::WriteControl(controlPath, {0.0f, 0.0f});
}

void OnScreenButton::OnDisable() {
    Release();
}

void OnScreenStick::Begin(glm::vec2 screenPosition) {
    // The touch-down point becomes the centre, so a drag starts from zero.
    origin_ = screenPosition;
    dragging_ = true;
    value_ = glm::vec2(0.0f);
    Input::WriteControl(controlPath, value_);
}

void OnScreenStick::Drag(glm::vec2 screenPosition) {
    if (!dragging_) return;
    // The floor prevents division by zero. With range 50, moving 25 right gives (0.5, 0); moving
    // 100 gives (2, 0), clamped to (1, 0).
    float range = movementRange > 1e-3f ? movementRange : 1e-3f;
    glm::vec2 offset = (screenPosition - origin_) / range;
    float length = glm::length(offset);
    value_ = length > 1.0f ? offset / length : offset;
    Input::WriteControl(controlPath, value_);
}

void OnScreenStick::End() {
    if (!dragging_) return;
    dragging_ = false;
    value_ = glm::vec2(0.0f);
    Input::WriteControl(controlPath, value_);
}

void OnScreenStick::OnDisable() {
    End();
}

}  // namespace engine
