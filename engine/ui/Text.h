#pragma once
#include <string>
#include <vector>

#include "engine/ui/FontSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

class SpriteSet;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A positioned glyph or inline sprite of a laid-out text, in layout space: origin at the rectangle's top
// left, y down, canvas units.
struct PlacedElement {
    TextElement element;
    glm::vec2 position{0, 0};  // pen position at the top of the line
    float scale = 1;           // font base size to this text's size
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedElement> elements;
    int lines = 0;
    glm::vec2 size{0, 0};  // the laid-out block
};

// A text label: size, colour, alignment, rich text, word wrapping and a right-to-left flag that lays out each
// line from the right (code point order reversed on display, runs of digits kept in reading order so that
// numbers read the same in both directions).
class Text : public Graphic {
public:
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool richText = true;
    bool wordWrapping = true;
    bool isRightToLeftText = false;
    const SpriteSet* spriteSet = nullptr;  // null uses the game's default set

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    TextLayout Layout() const;
    // Size of the text unwrapped (width) and wrapped in the current width (height).
    float preferredWidth() const;
    float preferredHeight() const;
    void Paint(UIPainter& painter, float alpha) const override;

    // The fonts text is measured and drawn with; null falls back to approximate metrics.
    static void SetFontSource(const FontSource* source);
    static const FontSource* fontSource();

private:
    friend struct TextFields;
    TextLayout LayoutIn(float maxWidth) const;
    std::string text_;
};

}  // namespace engine::ui
