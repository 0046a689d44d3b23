/*
 * Translates between key codes, control-path names and SDL key symbols by searching one set of
 * entries in three directions. The entries sit in two tables, one generated for the letters and
 * one written out for the other keys, and FindEntry scans both in that order. A key absent from
 * both tables has no name and cannot be reached from SDL, so a new KeyCode needs an entry here.
 */
#include "engine/input/KeyCode.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

struct KeyEntry {
    KeyCode key;
    const char* name;
    int sdl;
};

// Built once on first call. It relies on A to Z being consecutive both in KeyCode and in SDL's
// symbols: i = 2 gives KeyCode::C, "c" and SDLK_c.
const std::array<KeyEntry, 26>& Letters() {
    static const std::array<KeyEntry, 26> letters = [] {
        static const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
        std::array<KeyEntry, 26> list{};
        for (int i = 0; i < 26; ++i) {
            list[i] = {static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), names[i], SDLK_a + i};
        }
        return list;
    }();
    return letters;
}

const KeyEntry kOthers[] = {
    {KeyCode::Digit0, "0", SDLK_0},
    {KeyCode::Digit1, "1", SDLK_1},
    {KeyCode::Digit2, "2", SDLK_2},
    {KeyCode::Digit3, "3", SDLK_3},
    {KeyCode::Digit4, "4", SDLK_4},
    {KeyCode::Digit5, "5", SDLK_5},
    {KeyCode::Digit6, "6", SDLK_6},
    {KeyCode::Digit7, "7", SDLK_7},
    {KeyCode::Digit8, "8", SDLK_8},
    {KeyCode::Digit9, "9", SDLK_9},
    {KeyCode::Space, "space", SDLK_SPACE},
    {KeyCode::Enter, "enter", SDLK_RETURN},
    {KeyCode::Escape, "escape", SDLK_ESCAPE},
    {KeyCode::Tab, "tab", SDLK_TAB},
    {KeyCode::Backspace, "backspace", SDLK_BACKSPACE},
    {KeyCode::Delete, "delete", SDLK_DELETE},
    {KeyCode::LeftShift, "leftShift", SDLK_LSHIFT},
    {KeyCode::RightShift, "rightShift", SDLK_RSHIFT},
    {KeyCode::LeftCtrl, "leftCtrl", SDLK_LCTRL},
    {KeyCode::RightCtrl, "rightCtrl", SDLK_RCTRL},
    {KeyCode::LeftAlt, "leftAlt", SDLK_LALT},
    {KeyCode::RightAlt, "rightAlt", SDLK_RALT},
    {KeyCode::UpArrow, "upArrow", SDLK_UP},
    {KeyCode::DownArrow, "downArrow", SDLK_DOWN},
    {KeyCode::LeftArrow, "leftArrow", SDLK_LEFT},
    {KeyCode::RightArrow, "rightArrow", SDLK_RIGHT},
    {KeyCode::F1, "f1", SDLK_F1},
    {KeyCode::F2, "f2", SDLK_F2},
    {KeyCode::F3, "f3", SDLK_F3},
    {KeyCode::F4, "f4", SDLK_F4},
    {KeyCode::F5, "f5", SDLK_F5},
    {KeyCode::F6, "f6", SDLK_F6},
    {KeyCode::F7, "f7", SDLK_F7},
    {KeyCode::F8, "f8", SDLK_F8},
    {KeyCode::F9, "f9", SDLK_F9},
    {KeyCode::F10, "f10", SDLK_F10},
    {KeyCode::F11, "f11", SDLK_F11},
    {KeyCode::F12, "f12", SDLK_F12},
};

// Returns the first entry that satisfies the predicate, or null. Both tables are static, so the
// pointer stays valid after the call.
template <class F>
const KeyEntry* FindEntry(F&& match) {
    for (const auto& entry : Letters()) {
        if (match(entry)) return &entry;
    }
    for (const auto& entry : kOthers) {
        if (match(entry)) return &entry;
    }
    return nullptr;
}

std::string Lower(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char could produce.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

const char* KeyName(KeyCode key) {
    const KeyEntry* entry = FindEntry([key](const KeyEntry& e) { return e.key == key; });
    // None and Count have no entry, so both give "none". The text is a string literal that the
    // caller must not free.
    return entry ? entry->name : "none";
}

KeyCode KeyFromName(const std::string& name) {
    std::string wanted = Lower(name);
    // Both sides are lowered because table names such as "leftShift" contain capitals; "LEFTSHIFT"
    // matches it too.
    const KeyEntry* entry = FindEntry([&](const KeyEntry& e) { return Lower(e.name) == wanted; });
    return entry ? entry->key : KeyCode::None;
}

KeyCode KeyFromSdl(int sdlKey) {
    // Matching is exact, so the keypad's Enter, which has its own SDL symbol, gives None.
    const KeyEntry* entry = FindEntry([sdlKey](const KeyEntry& e) { return e.sdl == sdlKey; });
    return entry ? entry->key : KeyCode::None;
}

}  // namespace engine
