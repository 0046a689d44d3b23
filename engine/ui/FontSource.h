#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// One glyph at the font's base size: advance, quad relative to the pen at the top of the line (y down), and
// its place in the atlas.
struct GlyphInfo {
    bool found = false;
    float advance = 0;
    glm::vec2 p0{0, 0}, p1{0, 0};
    glm::vec2 uv0{0, 0}, uv1{0, 0};
};

// Glyph metrics for text layout. The interface atlas provides one once its fonts are built; without it text
// is measured with approximate advances and draws no glyphs (headless runs).
class FontSource {
public:
    virtual ~FontSource() = default;
    virtual float baseSize() const = 0;
    virtual float lineHeight() const = 0;  // at base size
    virtual GlyphInfo Glyph(char32_t codePoint) const = 0;
};

}  // namespace engine::ui
