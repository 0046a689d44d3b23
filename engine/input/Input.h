#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What a control path reads this frame.
struct ControlReading {
    glm::vec2 value{0.0f};  // buttons read 1 or 0 in x
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// The frame's input state: keys, mouse buttons (0 left, 1 right, 2 middle), pointer position and delta,
// touches and virtual controls. The window feeds it (BeginFrame, then the events); tests feed it directly.
// The left mouse button also stands in for a finger (fingerId 0) unless mouseAsTouch is off.
class Input {
public:
    static constexpr int kMaxTouches = 10;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseDelta();
    static glm::vec2 mouseScrollDelta();
    static int touchCount();
    // Touch by index this frame; a default touch (logged) when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Reads a control path: "<Keyboard>/w",
    // "<Mouse>/leftButton|rightButton|middleButton|position|delta|scroll",
    // "<Pointer>/position|delta|press" (mouse or first finger),
    // "<Touchscreen>/primaryTouch/position|delta|press",
    // "<Touchscreen>/touchN/...". Any other path is a virtual control that on-screen controls write.
    static ControlReading ReadControl(const std::string& path);
    // Sets a virtual control ("<Gamepad>/leftStick", "<Gamepad>/buttonSouth", ...).
    static void WriteControl(const std::string& path, glm::vec2 value);

    // Feeding, from the window or a test.
    static void BeginFrame();
    static void SetKey(KeyCode key, bool down);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(glm::vec2 position);
    static void AddScroll(glm::vec2 delta);
    static void TouchDown(int64_t id, glm::vec2 position);
    static void TouchMove(int64_t id, glm::vec2 position);
    static void TouchUp(int64_t id, glm::vec2 position);
    // Lets go of everything held (focus lost): keys, buttons and fingers read as released.
    static void ReleaseAll();
    // Back to nothing pressed and no touches; used between tests.
    static void Reset();
    static bool& mouseAsTouch();
};

}  // namespace engine
