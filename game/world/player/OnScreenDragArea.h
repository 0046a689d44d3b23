#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "world/player/OnScreenAllowedArea.h"

namespace Quarrystone::PeltrowGame::Input {

// An on-screen control that turns one finger's drags into the value of an input control: each movement
// sends the scaled pixel delta, and a finger that rests or lifts sends zero.
class OnScreenDragArea : public engine::Component {
public:
    std::string _controlPath;  // the control that receives the drag values
    OnScreenAllowedArea _startDragAllowedArea = OnScreenAllowedArea::WholeScreen;
    glm::vec2 _inputScale{1.0f, 1.0f};  // per-axis scale of the sent values

    const std::string& controlPath() const { return _controlPath; }
    void setControlPath(const std::string& path) { _controlPath = path; }
    // The finger driving the control, or -1.
    int currentFinger() const { return _currentFinger; }
    glm::vec2 inputValue() const { return _inputValue; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnFingerDown(int finger, glm::vec2 position);
    void OnFingerMove(int finger, glm::vec2 position);
    void OnFingerUp(int finger);
    void SendValue(glm::vec2 value);

    int _currentFinger = -1;
    glm::vec2 _inputValue{0.0f};          // the last unscaled delta
    glm::vec2 _lastScreenPosition{0.0f};  // pixels, at the last event
    bool _resetInputNextFrame = false;    // a zero is owed once the finger stops moving
    long _inputReceivedAtFrame = 0;       // frame of the last movement
    bool _tracking = false;
};

}  // namespace Quarrystone::PeltrowGame::Input
