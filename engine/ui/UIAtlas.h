#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FontSource.h"

struct ImFontAtlas;
struct ImFont;

namespace engine::ui {

// The interface's one texture: the fonts (DejaVu Sans for Latin, Cyrillic and Arabic, Noto Sans CJK for
// Japanese, Korean and Chinese) rasterized with FreeType by Dear ImGui's font atlas, and every loaded
// interface sprite packed next to them. Fonts are found under /usr/share/fonts (or GROCELLA_FONTS_DIR) when
// the atlas is built; a missing font is a clear error and its scripts draw nothing.
class UIAtlas : public FontSource {
public:
    UIAtlas();
    ~UIAtlas() override;

    // Builds the atlas with the glyphs of the given texts (the string table) on top of the fixed ranges.
    // Returns false when no font could be loaded.
    bool Build(const std::vector<std::string>& texts);
    bool built() const { return built_; }
    ImFontAtlas* atlas() const { return atlas_.get(); }
    ImFont* font() const { return font_; }
    // RGBA pixels of the texture, top row first.
    const unsigned char* pixels() const { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }

    float baseSize() const override { return kBaseSize; }
    float lineHeight() const override;
    GlyphInfo Glyph(char32_t codePoint) const override;

    // Path of a font file under the font folders, or empty.
    static std::string FindFont(const std::string& fileName);

    static constexpr float kBaseSize = 48;

private:
    std::unique_ptr<ImFontAtlas> atlas_;
    ImFont* font_ = nullptr;
    unsigned char* pixels_ = nullptr;
    int width_ = 0, height_ = 0;
    bool built_ = false;
};

}  // namespace engine::ui
