/*
 * Parses rich text into elements, breaks them into lines, positions them and draws each as a
 * textured quad. LayoutIn does the measuring and breaking from the top left, Layout then shifts
 * the result to the alignment within the rectangle, and Paint maps it to the screen. Nothing is
 * cached: each measurement or paint lays the text out again from the current fields. The font
 * pointer is shared by all texts, and without one the widths are estimated and characters are not
 * drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

// Gives the registration the text member.
struct TextFields {
    // Being a friend of Text, this can name the private member and hand its pointer to the
    // registration below.
    static std::string Text::*Value() { return &Text::text_; }
};

namespace {
const auto reg = RegisterComponent<Text>("Text")
                     .Base<Graphic>()
                     .Field("text", TextFields::Value())
                     .Field("fontSize", &Text::fontSize)
                     .Field("alignment", &Text::alignment)
                     .Field("richText", &Text::richText)
                     .Field("wordWrapping", &Text::wordWrapping)
                     .Field("isRightToLeftText", &Text::isRightToLeftText);

// Not owned here: a source must outlive its use by texts, or be replaced through SetFontSource
// first.
const FontSource* currentFont = nullptr;

bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60);
}

bool IsDigit(const TextElement& e) {
    return e.kind == TextElement::Kind::Character && e.codePoint >= U'0' && e.codePoint <= U'9';
}
// These count as part of a number only when a digit follows, which ToDisplayOrder checks.
bool IsNumberSeparator(const TextElement& e) {
    return e.kind == TextElement::Kind::Character &&
           (e.codePoint == U'.' || e.codePoint == U',' || e.codePoint == U':');
}

// Turns a right-to-left line into display order: every element reversed, then each number (digits with the
// separators between them) put back in reading order.
void ToDisplayOrder(std::vector<PlacedElement>& line) {
    std::reverse(line.begin(), line.end());
    size_t i = 0;
    while (i < line.size()) {
        if (!IsDigit(line[i].element)) {
            ++i;
            continue;
        }
        // The reversal turned "AB 12.5" into "5.21 BA". The run found here is "5.21", and
        // reversing it again gives "12.5 BA".
        size_t end = i + 1;
        while (end < line.size() &&
               (IsDigit(line[end].element) || (IsNumberSeparator(line[end].element) &&
                                               end + 1 < line.size() && IsDigit(line[end + 1].element))))
            ++end;
        std::reverse(line.begin() + static_cast<long>(i), line.begin() + static_cast<long>(end));
        i = end;
    }
}

// A line may break after a blank or around a wide (CJK) character.
bool BreakAfter(const TextElement& e) {
    return e.kind == TextElement::Kind::Character && (e.codePoint == U' ' || IsWide(e.codePoint));
}
}  // namespace

void Text::SetFontSource(const FontSource* source) {
    currentFont = source;
}
const FontSource* Text::fontSource() {
    return currentFont;
}

// A maxWidth of zero or less turns wrapping off; explicit line breaks still apply. Empty text
// yields one empty line, so its height is one line height.
TextLayout Text::LayoutIn(float maxWidth) const {
    TextLayout layout;
    const FontSource* font = currentFont;
    // A font with base size 48 shown at fontSize 36 gets scale 0.75. The lower limit of 1 keeps a
    // zero base size from dividing.
    const float scale = font ? fontSize / std::max(1.0f, font->baseSize()) : 1.0f;
    const float lineHeight = font ? font->lineHeight() * scale : fontSize * 1.2f;
    const SpriteSet& sprites = spriteSet ? *spriteSet : SpriteSet::Default();

    auto advanceOf = [&](const TextElement& e) -> float {
        if (e.kind == TextElement::Kind::LineBreak) return 0;
        if (e.kind == TextElement::Kind::Sprite) {
            SpritePtr s = sprites.At(e.spriteIndex);
            float aspect = s && s->size.y > 0 ? static_cast<float>(s->size.x) / s->size.y : 1.0f;
            // The sprite is as tall as fontSize, with 5% extra width as a gap after it. A 64 by 32
            // sprite at size 36 advances 36 * 2 * 1.05 = 75.6. Paint divides by the same 1.05, so
            // the two must change together.
            return fontSize * aspect * 1.05f;
        }
        if (font) return font->Glyph(e.codePoint).advance * scale;
        return fontSize * (IsWide(e.codePoint) ? 1.0f : 0.55f);
    };

    // Break into lines in reading order.
    std::vector<std::vector<PlacedElement>> lines(1);
    std::vector<float> widths(1, 0);
    int lastBreak = -1;  // index in the current line after which it may wrap
    for (const TextElement& e : ParseRichText(text_, color, richText)) {
        if (e.kind == TextElement::Kind::LineBreak) {
            lines.emplace_back();
            widths.push_back(0);
            lastBreak = -1;
            continue;
        }
        float adv = advanceOf(e);
        auto& line = lines.back();
        // A blank never starts a new line; it may hang past the edge and is trimmed later. An
        // element wider than maxWidth still goes on an empty line, so each element finds a place.
        if (wordWrapping && maxWidth > 0 && widths.back() + adv > maxWidth && !line.empty() &&
            !(e.kind == TextElement::Kind::Character && e.codePoint == U' ')) {
            std::vector<PlacedElement> carried;
            // The part after the last break moves down with the new element. For "ab cd" plus "e",
            // lastBreak is 2, so "cd" is carried and "e" joins it. If the break is the line's last
            // element, nothing is carried.
            if (lastBreak >= 0 && lastBreak + 1 < static_cast<int>(line.size())) {
                carried.assign(line.begin() + lastBreak + 1, line.end());
                line.resize(lastBreak + 1);
            }  // else one long word: it breaks where it is
            float w = 0;
            for (auto& p : line) w += p.advance;
            widths.back() = w;
            // Adding a line can reallocate the vector and leave the reference "line" dangling, so
            // the code from here on uses lines.back().
            lines.emplace_back(std::move(carried));
            float cw = 0;
            for (auto& p : lines.back()) cw += p.advance;
            widths.push_back(cw);
            // The carried part began after the latest break, so it holds no break of its own.
            lastBreak = -1;
        }
        lines.back().push_back({e, {0, 0}, scale, adv});
        widths.back() += adv;
        if (BreakAfter(e)) lastBreak = static_cast<int>(lines.back().size()) - 1;
    }

    // Place each line; blanks at a wrapped line's end do not count for alignment.
    for (size_t li = 0; li < lines.size(); ++li) {
        auto& line = lines[li];
        // Trimming applies to each line but the last, including those ended by an explicit break.
        // It must come before the right-to-left reordering, which would move these blanks to the
        // front of the line.
        while (!line.empty() && line.back().element.kind == TextElement::Kind::Character &&
               line.back().element.codePoint == U' ' && li + 1 < lines.size()) {
            widths[li] -= line.back().advance;
            line.pop_back();
        }
        if (isRightToLeftText) ToDisplayOrder(line);
        float x = 0;
        for (auto& p : line) {
            p.position = {x, li * lineHeight};
            x += p.advance;
            layout.elements.push_back(p);
        }
        // The block is as wide as its widest line.
        layout.size.x = std::max(layout.size.x, widths[li]);
    }
    layout.lines = static_cast<int>(lines.size());
    layout.size.y = layout.lines * lineHeight;
    return layout;
}

TextLayout Text::Layout() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    TextLayout layout = LayoutIn(r.size.x);
    // The enum runs row by row, three columns to a row. Bottom is 7, so h = 7 % 3 = 1 (centre) and
    // v = 7 / 3 = 2 (bottom). Reordering the enum would break this.
    const int h = static_cast<int>(alignment) % 3;
    const int v = static_cast<int>(alignment) / 3;
    // Horizontal alignment per line.
    std::vector<float> lineWidths(layout.lines, 0);
    const float lineHeight = layout.lines ? layout.size.y / layout.lines : 0;
    for (auto& p : layout.elements) {
        // Elements do not store their line, so it is recovered from y. Adding 0.5 rounds to the
        // nearest line, so a small float error cannot drop an element to the line above.
        int li = lineHeight > 0 ? static_cast<int>(p.position.y / lineHeight + 0.5f) : 0;
        li = std::clamp(li, 0, std::max(0, layout.lines - 1));
        lineWidths[li] = std::max(lineWidths[li], p.position.x + p.advance);
    }
    // Right-to-left text with a left alignment starts at the right edge, as readers of those scripts expect.
    int hAlign = (isRightToLeftText && h == 0) ? 2 : h;
    // y grows downwards here, so spare height is added to move the text down. Text taller than the
    // rectangle gives a negative value: centred text then overflows evenly at both ends,
    // bottom-aligned text at the top.
    float dy = v == 0 ? 0 : v == 1 ? (r.size.y - layout.size.y) * 0.5f : r.size.y - layout.size.y;
    for (auto& p : layout.elements) {
        // The line must be worked out before dy is added below, since it relies on y still being a
        // multiple of the line height.
        int li = lineHeight > 0 ? static_cast<int>(p.position.y / lineHeight + 0.5f) : 0;
        li = std::clamp(li, 0, std::max(0, layout.lines - 1));
        // Negative when the line is wider than the rectangle, which moves centred and
        // right-aligned lines out past the left edge.
        float slack = r.size.x - lineWidths[li];
        p.position.x += hAlign == 0 ? 0 : hAlign == 1 ? slack * 0.5f : slack;
        p.position.y += dy;
    }
    return layout;
}

float Text::preferredWidth() const {
    // Zero turns wrapping off, so this is the widest line between explicit breaks.
    return LayoutIn(0).size.x;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // Without a rectangle the width is 0, and the height is that of the unwrapped text.
    return LayoutIn(rt ? rt->rect().size.x : 0).size.y;
}

void Text::Paint(UIPainter& painter, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const Affine2 m = rt->LocalToScreen();
    const Rect r = rt->rect();
    const FontSource* font = currentFont;
    const SpriteSet& sprites = spriteSet ? *spriteSet : SpriteSet::Default();
    // Layout space (top left, y down) to the element's own space.
    auto toLocal = [&](glm::vec2 p) { return glm::vec2(r.min().x + p.x, r.max().y - p.y); };
    for (const PlacedElement& p : Layout().elements) {
        Color c = p.element.color * tint;
        c.a *= alpha;
        if (c.a <= 0) continue;
        glm::vec2 lo, hi, uv0, uv1;
        if (p.element.kind == TextElement::Kind::Sprite) {
            SpritePtr s = sprites.At(p.element.spriteIndex);
            // Until the sprite is packed, its uv fields do not locate it in the atlas; the space
            // for it stays reserved in the layout.
            if (!s || !s->packed) continue;
            float lineHeight = font ? font->lineHeight() * p.scale : fontSize * 1.2f;
            float h = fontSize;
            // Centres the sprite, fontSize tall, within the line height.
            float top = p.position.y + (lineHeight - h) * 0.5f;
            lo = toLocal({p.position.x, top + h});
            hi = toLocal({p.position.x + p.advance / 1.05f, top});
            // lo is the bottom left corner on screen, while v grows downwards in the picture, so
            // lo takes the larger v. Glyphs below are paired the same way.
            uv0 = {s->uvMin.x, s->uvMax.y};
            uv1 = {s->uvMax.x, s->uvMin.y};
            c = {1, 1, 1, c.a};  // inline sprites keep their own colours
        } else {
            if (!font) continue;
            GlyphInfo g = font->Glyph(p.element.codePoint);
            // Glyphs with no width, such as blanks, have an advance but nothing to draw.
            if (!g.found || g.p1.x <= g.p0.x) continue;
            lo = toLocal({p.position.x + g.p0.x * p.scale, p.position.y + g.p1.y * p.scale});
            hi = toLocal({p.position.x + g.p1.x * p.scale, p.position.y + g.p0.y * p.scale});
            uv0 = {g.uv0.x, g.uv1.y};
            uv1 = {g.uv1.x, g.uv0.y};
        }
        // Each corner is transformed on its own, so a rotated element stays correct. Corners and
        // uvs share one order: bottom left, top left, top right, bottom right.
        painter.Quad({Apply(m, lo), Apply(m, {lo.x, hi.y}), Apply(m, hi), Apply(m, {hi.x, lo.y})},
                     {uv0, glm::vec2(uv0.x, uv1.y), uv1, glm::vec2(uv1.x, uv0.y)}, c);
    }
}

}  // namespace engine::ui
