#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIGeometry.h"

namespace engine::ui {

// One drawable unit of a text: a character, an inline sprite or a line break, with its colour.
struct TextElement {
    enum class Kind { Character, Sprite, LineBreak } kind = Kind::Character;
    char32_t codePoint = 0;
    int spriteIndex = -1;
    Color color{1, 1, 1, 1};
};

// Splits a text into elements, applying the tags the game writes when rich is true: <color=#RRGGBB[AA]>,
// <color=name>, </color>, <sprite index=N> (also <sprite=N>) and <br>. "\n" is a line break. Unknown or
// malformed tags stay as literal text.
std::vector<TextElement> ParseRichText(std::string_view text, Color baseColor, bool rich);

// A colour name or "#RGB", "#RRGGBB", "#RRGGBBAA"; false when it is neither.
bool ParseColor(std::string_view text, Color& out);

}  // namespace engine::ui
