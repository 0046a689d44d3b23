#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

// An on-screen button that writes 1 to its control path while pressed (the UI's pointer events drive it).
class OnScreenButton : public Component {
public:
    std::string controlPath = "<Gamepad>/buttonSouth";
    void Press();
    void Release();
    bool pressed() const { return pressed_; }
    void OnDisable() override;

private:
    bool pressed_ = false;
};

// An on-screen stick: dragging from where the finger went down writes the offset over movementRange pixels,
// at most length 1, to its control path; letting go writes zero.
class OnScreenStick : public Component {
public:
    std::string controlPath = "<Gamepad>/leftStick";
    float movementRange = 50.0f;

    void Begin(glm::vec2 screenPosition);
    void Drag(glm::vec2 screenPosition);
    void End();
    glm::vec2 value() const { return value_; }
    bool dragging() const { return dragging_; }
    void OnDisable() override;

private:
    glm::vec2 origin_{0.0f};
    glm::vec2 value_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine
