/*
 * Drives a joystick graphic and its on-screen stick from one drag gesture. Start records the
 * parent and the resting position; OnBeginDrag moves the graphic under the press and starts the
 * stick control, OnDrag feeds it positions, and OnEndDrag ends it and puts the graphic back.
 * PlaceKnob copies the control's value to the knob, so it has to run after the control was
 * updated.
 */
#include "world/player/JoystickControllerUI.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/OnScreenControls.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

static const auto reg = engine::RegisterComponent<JoystickControllerUI>("JoystickControllerUI")
                            .Field("_mainJoystickObject", &JoystickControllerUI::_mainJoystickObject)
                            .Field("_isInputEnabled", &JoystickControllerUI::_isInputEnabled);

namespace {
constexpr float kDraggingAlpha = 0.4f;

// The stick control's knob follows the stick's value inside the joystick ring.
void PlaceKnob(engine::Transform* stick, const engine::OnScreenStick& control) {
    // The value scaled by the range gives the knob's anchored position: a value of (0.5, 0) with a
    // range of 50 puts it at (25, 0).
    if (auto* rect = stick->gameObject()->GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition = control.value() * control.movementRange;
}
}  // namespace

void JoystickControllerUI::Start() {
    engine::ui::CanvasGroup* joystick = _mainJoystickObject.get();
    if (!joystick) {
        engine::Log::Error("JoystickControllerUI: no joystick object on " + objectName());
        return;
    }
    // Without a parent rectangle OnBeginDrag leaves the joystick where it is, but still starts the
    // stick.
    if (engine::Transform* parent = joystick->transform().parent())
        _parentRectTransform = parent->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Must be read before the first drag moves the joystick, since OnEndDrag returns it to this
    // position.
    if (auto* rect = joystick->GetComponent<engine::ui::RectTransform>())
        _controllerBasePos = glm::vec3(rect->anchoredPosition, 0.0f);
}

engine::Transform* JoystickControllerUI::Stick() const {
    engine::ui::CanvasGroup* joystick = _mainJoystickObject.get();
    // GetChild(0) needs a child, so a childless joystick gives null and the callers skip the
    // stick.
    if (!joystick || joystick->transform().childCount() == 0) return nullptr;
    return joystick->transform().GetChild(0);
}

void JoystickControllerUI::OnBeginDrag(engine::ui::PointerEventData& data) {
    // A second begin during a drag is ignored, or the joystick would jump away from the first
    // finger.
    if (!_isInputEnabled || _isDragging) return;
    engine::ui::CanvasGroup* joystick = _mainJoystickObject.get();
    if (!joystick) return;
    auto* rect = joystick->GetComponent<engine::ui::RectTransform>();
    engine::ui::RectTransform* parent = _parentRectTransform.get();
    if (rect && parent) {
        // Moves the joystick's pivot onto the press point, in the parent's coordinates.
        const glm::vec2 pivotOnScreen = engine::ui::Apply(rect->LocalToScreen(), glm::vec2(0.0f));
        // Both points go through the same conversion, so their difference is the shift wanted
        // wherever the parent's origin lies.
        rect->anchoredPosition +=
            parent->ScreenToLocal(data.pressPosition) - parent->ScreenToLocal(pivotOnScreen);
    }
    joystick->interactable = true;
    joystick->alpha = kDraggingAlpha;
    _isDragging = true;
    // The stick measures its offset from where the finger went down, which is now the joystick's centre.
    if (engine::Transform* stick = Stick())
        if (auto* control = stick->gameObject()->GetComponent<engine::OnScreenStick>()) {
            control->Begin(data.pressPosition);
            PlaceKnob(stick, *control);
        }
}

void JoystickControllerUI::OnDrag(engine::ui::PointerEventData& data) {
    if (!_isInputEnabled) return;
    engine::Transform* stick = Stick();
    if (!stick) return;
    if (auto* control = stick->gameObject()->GetComponent<engine::OnScreenStick>()) {
        control->Drag(data.position);
        PlaceKnob(stick, *control);
    }
}

void JoystickControllerUI::OnEndDrag(engine::ui::PointerEventData&) {
    if (!_isInputEnabled) return;
    if (engine::Transform* stick = Stick())
        if (auto* control = stick->gameObject()->GetComponent<engine::OnScreenStick>()) {
            control->End();
            PlaceKnob(stick, *control);
        }
    if (engine::ui::CanvasGroup* joystick = _mainJoystickObject.get()) {
        joystick->interactable = false;
        if (auto* rect = joystick->GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = glm::vec2(_controllerBasePos);
        joystick->alpha = 1.0f;
    }
    _isDragging = false;
}
