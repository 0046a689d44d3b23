#pragma once
#include <string>

namespace engine {

// Keyboard keys the engine tracks. Names (for control paths) are the lower-case letters and digits, and
// "space", "enter", "escape", "tab", "backspace", "leftShift", "rightShift", "leftCtrl", "rightCtrl",
// "leftAlt", "rightAlt", "upArrow", "downArrow", "leftArrow", "rightArrow", "f1".."f12", "delete".
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

const char* KeyName(KeyCode key);
// Key by its control-path name (case-insensitive); None when unknown.
KeyCode KeyFromName(const std::string& name);
// Key for an SDL key symbol; None for keys the engine does not track.
KeyCode KeyFromSdl(int sdlKey);

}  // namespace engine
