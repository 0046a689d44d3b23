/*
 * Follows one finger at a time and writes its movement to the control at _controlPath. Update
 * turns the frame's touches into down, move and up calls: a down claims the finger if none is held
 * and the point is allowed, a move sends the scaled step since the last position, and an up
 * releases the finger. While the held finger gives no new movement, Update writes zero, so that an
 * old delta does not stay in the control.
 */
#include "world/player/OnScreenDragArea.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "world/player/OnScreenAllowedAreaUtility.h"

namespace Quarrystone::PeltrowGame::Input {

static const auto reg = engine::RegisterComponent<OnScreenDragArea>("OnScreenDragArea")
                            .Field("_controlPath", &OnScreenDragArea::_controlPath)
                            .Field("_startDragAllowedArea", &OnScreenDragArea::_startDragAllowedArea)
                            .Field("_inputScale", &OnScreenDragArea::_inputScale);

void OnScreenDragArea::OnEnable() {
    _tracking = true;
    _currentFinger = -1;
}

void OnScreenDragArea::OnDisable() {
    _tracking = false;
    // Sent only when a finger was driving the control, so that its last delta does not remain
    // after disabling.
    if (_currentFinger >= 0) SendValue(glm::vec2(0.0f));
    _currentFinger = -1;
}

void OnScreenDragArea::Update() {
    if (!_tracking) return;
    // The frame's finger events, from the platform's touches (the mouse stands in for finger 0).
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                OnFingerDown(touch.fingerId, touch.startPosition);
                // A finger can go down and move within one frame, so the step from the start
                // position is sent too.
                if (touch.position != touch.startPosition) OnFingerMove(touch.fingerId, touch.position);
                break;
            case engine::TouchPhase::Moved:
                OnFingerMove(touch.fingerId, touch.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                if (touch.deltaPosition != glm::vec2(0.0f)) OnFingerMove(touch.fingerId, touch.position);
                OnFingerUp(touch.fingerId);
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
    // The frame test spares a delta sent in this same Update: a move in frame 100 is zeroed in
    // frame 101 at the earliest.
    if (_currentFinger >= 0 && _resetInputNextFrame && engine::Time::frameCount() > _inputReceivedAtFrame) {
        SendValue(glm::vec2(0.0f));
        _inputValue = glm::vec2(0.0f);
    }
}

void OnScreenDragArea::OnFingerDown(int finger, glm::vec2 position) {
    if (_currentFinger >= 0) return;
    // The area is tested only here; a drag may leave it later.
    if (!OnScreenAllowedAreaUtility::IsScreenPointInAllowedArea(_startDragAllowedArea, position)) return;
    _currentFinger = finger;
    _lastScreenPosition = position;
}

void OnScreenDragArea::OnFingerMove(int finger, glm::vec2 position) {
    if (finger != _currentFinger) return;
    const glm::vec2 delta = position - _lastScreenPosition;
    _inputValue = delta;
    // From (100, 200) to (110, 195) the delta is (10, -5); a scale of 2 on both axes sends (20,
    // -10).
    SendValue(delta * _inputScale);
    _resetInputNextFrame = true;
    _inputReceivedAtFrame = engine::Time::frameCount();
    _lastScreenPosition = position;
}

void OnScreenDragArea::OnFingerUp(int finger) {
    if (finger != _currentFinger) return;
    _currentFinger = -1;
    SendValue(glm::vec2(0.0f));
}

void OnScreenDragArea::SendValue(glm::vec2 value) {
    if (!_controlPath.empty()) engine::Input::WriteControl(_controlPath, value);
}

}  // namespace Quarrystone::PeltrowGame::Input
