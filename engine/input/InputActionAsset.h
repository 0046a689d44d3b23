#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/input/InputAction.h"

namespace engine {

// A named group of actions that is enabled and disabled together.
class InputActionMap {
public:
    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;

    InputAction* FindAction(const std::string& actionName) const;
    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

// Input actions loaded from JSON:
//   {"maps": [{"name": "Player", "actions": [{"name": "Move", "type": "Value", "bindings": [
//       {"composite": "2DVector", "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a",
//        "right": "<Keyboard>/d"},
//       {"path": "<Gamepad>/leftStick"}]}]}]}
// Enabled assets are updated once a frame by the scene's input system.
class InputActionAsset {
public:
    InputActionAsset();
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    std::vector<std::unique_ptr<InputActionMap>> maps;

    // Null (logged) when the text is not a valid description.
    static std::unique_ptr<InputActionAsset> FromJson(const std::string& text);
    static std::unique_ptr<InputActionAsset> Load(const std::string& assetPath);

    InputActionMap* FindActionMap(const std::string& mapName) const;
    // "Map/Action" or just "Action" (first match).
    InputAction* FindAction(const std::string& path) const;
    void Enable();
    void Disable();
    void Update(long frame);

    // Every live asset, for the per-frame update.
    static std::vector<InputActionAsset*>& All();
};

// Updates every enabled input-action asset once a frame, in the input phase.
class InputSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void InputSample() override;
};

}  // namespace engine
