#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"

namespace engine {

enum class InputActionType { Button, Value, PassThrough };

// One binding of an action: a control path, or a composite ("2DVector" from up/down/left/right parts,
// "1DAxis" from negative/positive parts). scale multiplies the value.
struct InputBinding {
    std::string path;
    std::string composite;
    std::string up, down, left, right, negative, positive;
    bool normalize = true;  // 2D composites: diagonals have length 1
    float scale = 1.0f;

    glm::vec2 Read(bool& pressed, bool& pressedThisFrame) const;
};

// A named input: its value is the strongest of its bindings this frame. Raises started and performed when
// it becomes active (a button pressed, a value leaving zero), performed again while a value changes,
// canceled when it goes back; events are raised from Update, once a frame, while enabled.
class InputAction {
public:
    std::string name;
    InputActionType type = InputActionType::Value;
    std::vector<InputBinding> bindings;
    Event<InputAction&> started, performed, canceled;

    void Enable() { enabled_ = true; }
    void Disable();
    bool enabled() const { return enabled_; }

    glm::vec2 ReadVector2() const;
    float ReadFloat() const { return ReadVector2().x; }
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    // Reads the bindings and raises the events; the owning asset calls it each frame.
    void Update(long frame);
    // Reads one action from JSON: {"name", "type", "bindings": [...]}; bad entries are logged and skipped.
    static bool FromJson(const nlohmann::json& data, InputAction& action);

private:
    bool enabled_ = false;
    bool active_ = false;      // state seen by the last Update
    bool wasPressed_ = false;  // pressed at the previous Update
    bool pressedNow_ = false;
    glm::vec2 lastValue_{0.0f};
    long lastFrame_ = -1;
};

}  // namespace engine
