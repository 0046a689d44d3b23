#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

// The floating movement joystick: it jumps to where the finger goes down, passes the drag to its stick
// control and returns to its resting place when the finger lifts.
class JoystickControllerUI : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    // The joystick graphic; its first child carries the on-screen stick control.
    engine::Ref<engine::ui::CanvasGroup> _mainJoystickObject;
    engine::Ref<engine::ui::RectTransform> _parentRectTransform;  // the joystick's parent
    glm::vec3 _controllerBasePos{0.0f};                           // the joystick's resting local position
    bool _isDragging = false;
    bool _isInputEnabled = true;  // drags are accepted

    void Start() override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
    void HandleInput(bool isEnabled) { _isInputEnabled = isEnabled; }

private:
    engine::Transform* Stick() const;
};
