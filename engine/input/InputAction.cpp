/*
 * Turns the state held by Input into named actions that can be polled or listened to. The query
 * methods read the bindings afresh on each call, while Update compares the current reading with
 * what it kept from its previous run and raises the events from the difference. Update must
 * therefore run once per frame number, after that frame's input has been fed. Parsing leaves an
 * action disabled, and reads give zero or false until Enable is called.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

glm::vec2 InputBinding::Read(bool& pressed, bool& pressedThisFrame) const {
    pressed = pressedThisFrame = false;
    // Reads one composite part and merges its flags into the outputs, so left and right held
    // together give value 0 but still report pressed. An unset part counts as 0.
    auto button = [&](const std::string& part) {
        if (part.empty()) return 0.0f;
        ControlReading r = Input::ReadControl(part);
        pressed = pressed || r.pressed;
        pressedThisFrame = pressedThisFrame || r.pressedThisFrame;
        return r.value.x;
    };
    glm::vec2 value{0.0f};
    if (composite == "2DVector" || composite == "Dpad") {
        value = {button(right) - button(left), button(up) - button(down)};
        float length = glm::length(value);
        // Up and right together give (1, 1) with length 1.414, which becomes about (0.707, 0.707).
        // Shorter vectors stay as they are, which keeps partial values and avoids dividing by
        // zero.
        if (normalize && length > 1.0f) value /= length;
    } else if (composite == "1DAxis") {
        value = {button(positive) - button(negative), 0.0f};
    } else if (!path.empty()) {
        ControlReading r = Input::ReadControl(path);
        pressed = r.pressed;
        pressedThisFrame = r.pressedThisFrame;
        value = r.value;
    }
    // Scaling follows normalizing, so a scale of 2 can give a length of 2. The pressed flags
    // ignore it.
    return value * scale;
}

void InputAction::Disable() {
    // Raised before enabled_ is cleared, so listeners can still read the action's bindings.
    if (enabled_ && active_) canceled.Raise(*this);
    enabled_ = false;
    active_ = false;
}

glm::vec2 InputAction::ReadVector2() const {
    if (!enabled_) return glm::vec2(0.0f);
    glm::vec2 best{0.0f};
    for (const auto& binding : bindings) {
        bool pressed = false, now = false;
        glm::vec2 value = binding.Read(pressed, now);
        // Bindings compete rather than add up: (1, 0) beats (0, 0.6). The strict comparison lets
        // the earlier binding win a tie.
        if (glm::length(value) > glm::length(best)) best = value;
    }
    return best;
}

bool InputAction::IsPressed() const {
    if (!enabled_) return false;
    for (const auto& binding : bindings) {
        bool pressed = false, now = false;
        glm::vec2 value = binding.Read(pressed, now);
        // Analog values count as pressed from length 0.5 after scaling, so a stick at (0.3, 0.4)
        // just qualifies.
        if (pressed || glm::length(value) >= 0.5f) return true;
    }
    return false;
}

bool InputAction::WasPressedThisFrame() const {
    if (!enabled_) return false;
    for (const auto& binding : bindings) {
        bool pressed = false, now = false;
        binding.Read(pressed, now);
        if (now) return true;
    }
    return false;
}

bool InputAction::WasReleasedThisFrame() const {
    if (!enabled_) return false;
    // Compares the state kept from the previous Update with a fresh reading; before the first
    // Update there is nothing to compare.
    if (lastFrame_ >= 0) return wasPressed_ && !IsPressed();
    return false;
}

void InputAction::Update(long frame) {
    // A second run in the same frame would overwrite wasPressed_ with the current state and lose
    // the release.
    if (frame == lastFrame_) return;
    if (lastFrame_ >= 0 && frame != lastFrame_) wasPressed_ = pressedNow_;
    lastFrame_ = frame;
    if (!enabled_) return;
    pressedNow_ = IsPressed();
    glm::vec2 value = ReadVector2();
    // Buttons follow the press threshold, other types any value above a tiny tolerance.
    bool nowActive = type == InputActionType::Button ? pressedNow_ : glm::length(value) > 1e-6f;
    if (nowActive && !active_) {
        active_ = true;
        started.Raise(*this);
        performed.Raise(*this);
    } else if (nowActive && type != InputActionType::Button && value != lastValue_) {
        performed.Raise(*this);
    } else if (!nowActive && active_) {
        active_ = false;
        canceled.Raise(*this);
    }
    // Stored last, since the change test above needs the previous value: 0, 0.4, 0.4, 0.7, 0
    // raises started and performed, nothing, performed, canceled.
    lastValue_ = value;
}

bool InputAction::FromJson(const nlohmann::json& data, InputAction& action) {
    if (!data.is_object() || !data.contains("name") || !data["name"].is_string()) {
        Log::Error("Input action without a name; skipped");
        return false;
    }
    action.name = data["name"].get<std::string>();
    std::string kind = data.value("type", std::string("Value"));
    if (kind == "Button")
        action.type = InputActionType::Button;
    else if (kind == "PassThrough")
        action.type = InputActionType::PassThrough;
    else
        action.type = InputActionType::Value;
    // An action without usable bindings is still accepted; it simply reads zero.
    if (!data.contains("bindings")) return true;
    if (!data["bindings"].is_array()) {
        Log::Error("Input action '" + action.name + "': bindings is not a list");
        return true;
    }
    for (const auto& b : data["bindings"]) {
        if (!b.is_object()) {
            Log::Error("Input action '" + action.name + "': a binding is not an object; skipped");
            continue;
        }
        InputBinding binding;
        auto text = [&](const char* key) {
            return b.contains(key) && b[key].is_string() ? b[key].get<std::string>() : std::string();
        };
        binding.path = text("path");
        binding.composite = text("composite");
        binding.up = text("up");
        binding.down = text("down");
        binding.left = text("left");
        binding.right = text("right");
        binding.negative = text("negative");
        binding.positive = text("positive");
        if (b.contains("normalize") && b["normalize"].is_boolean())
            binding.normalize = b["normalize"].get<bool>();
        if (b.contains("scale") && b["scale"].is_number()) binding.scale = b["scale"].get<float>();
        bool known = binding.composite.empty() || binding.composite == "2DVector" ||
                     binding.composite == "Dpad" || binding.composite == "1DAxis";
        // A composite may omit parts, but a plain binding needs a path.
        if (!known || (binding.composite.empty() && binding.path.empty())) {
            Log::Error("Input action '" + action.name +
                       "': binding with unknown composite or no path; skipped");
            continue;
        }
        action.bindings.push_back(std::move(binding));
    }
    return true;
}

}  // namespace engine
