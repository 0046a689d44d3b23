/*
 * Builds one RGBA texture holding both the glyphs and the interface sprites, and answers glyph
 * lookups from it. Build runs in a fixed order: find the font files, collect the CJK code points
 * the texts need, reserve a rectangle for each usable sprite, let ImGui pack and rasterize, then
 * copy the sprite pixels into their rectangles. The texture size and the sprite coordinates are
 * known only after packing, so they are filled in last. Glyph and lineHeight read the font that
 * Build leaves in font_.
 */
#include "engine/ui/UIAtlas.h"

#include <cstdlib>
#include <filesystem>

#include <imgui.h>
#include <imgui_freetype.h>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
constexpr const char* kLatinFont = "DejaVuSans.ttf";
constexpr const char* kCjkFont = "NotoSansCJK-Regular.ttc";
// Going over this size only logs a warning; the build carries on.
constexpr int kMaxTextureSize = 8192;

// Latin with Turkish and other European letters, Greek, Cyrillic, punctuation, currency, Arabic and its
// presentation forms, arrows and a few symbols the game writes.
const ImWchar kFixedRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x0600, 0x06FF,
                                0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2600, 0x26FF,
                                0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0xFFFD, 0xFFFD, 0};
// Kana and the full-width forms always; ideographs and Hangul only as the texts use them.
const ImWchar kCjkFixed[] = {0x3000, 0x30FF, 0xFF00, 0xFFEF, 0};

// The ranges overlap kCjkFixed (kana, full-width forms), which does no harm: the range builder
// keeps one bit per code point, so duplicates collapse.
bool IsCjk(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}
}  // namespace

UIAtlas::UIAtlas() : atlas_(std::make_unique<ImFontAtlas>()) {}
// Defined here because the unique_ptr needs the complete ImFontAtlas type to delete it, and the
// header only declares it.
UIAtlas::~UIAtlas() = default;

// The environment folder is searched first, so a copy there wins over the system one. The file
// name must match exactly, and the first match ends the search. The error_code overloads keep a
// missing or unreadable folder from throwing; the search then goes on with the next root.
std::string UIAtlas::FindFont(const std::string& fileName) {
    std::vector<std::filesystem::path> roots;
    if (const char* dir = std::getenv("GROCELLA_FONTS_DIR")) roots.emplace_back(dir);
    roots.emplace_back("/usr/share/fonts");
    for (const auto& root : roots) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == fileName) return it->path().string();
        }
    }
    return {};
}

bool UIAtlas::Build(const std::vector<std::string>& texts) {
    // Clear frees the fonts, the custom rectangles and the pixels of an earlier build, so pointers
    // taken from font() or pixels() before this call must not be used afterwards.
    atlas_->Clear();
    atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas_->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    // With the width fixed, more glyphs and sprites make the texture taller, not wider.
    atlas_->TexDesiredWidth = 2048;

    const std::string latin = FindFont(kLatinFont);
    const std::string cjk = FindFont(kCjkFont);
    if (latin.empty())
        Log::Error(std::string("UIAtlas: font ") + kLatinFont +
                   " not found under /usr/share/fonts or GROCELLA_FONTS_DIR (package fonts-dejavu-core)");
    if (cjk.empty())
        Log::Error(
            std::string("UIAtlas: font ") + kCjkFont +
            " not found under /usr/share/fonts or GROCELLA_FONTS_DIR (package fonts-noto-cjk); Japanese, "
            "Korean and Chinese will not show");
    // One font is enough to go on; only the scripts of the other are then lost.
    if (latin.empty() && cjk.empty()) {
        built_ = false;
        return false;
    }

    // The CJK glyph set: the fixed blocks and every ideograph or syllable the texts use.
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(kCjkFixed);
    // Every range in IsCjk ends at or below 0xFFEF, so the cast to ImWchar loses nothing.
    for (const std::string& text : texts)
        for (char32_t cp : DecodeUtf8(text))
            if (IsCjk(cp) && cp <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(cp));
    // ImGui keeps a pointer to the ranges instead of copying them, so this vector has to live
    // until atlas_->Build() below has run.
    ImVector<ImWchar> cjkRanges;
    builder.BuildRanges(&cjkRanges);

    ImFontConfig config;
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    if (!latin.empty()) {
        font_ = atlas_->AddFontFromFileTTF(latin.c_str(), kBaseSize, &config, kFixedRanges);
    }
    if (!cjk.empty()) {
        ImFontConfig merge = config;
        // Merge mode adds these glyphs to the font already in the atlas, so a single ImFont serves
        // all scripts. It needs such a font to exist; when font_ is null the CJK font stands alone
        // and becomes font_.
        merge.MergeMode = font_ != nullptr;
        merge.FontNo = 0;  // the Japanese face; it holds the Korean and Chinese glyphs as well
        ImFont* f = atlas_->AddFontFromFileTTF(cjk.c_str(), kBaseSize, &merge, cjkRanges.Data);
        if (!font_) font_ = f;
    }

    // Room for the sprites, filled in once the glyphs are packed.
    std::vector<std::pair<SpritePtr, int>> sprites;
    for (const SpritePtr& s : SpriteLibrary::All()) {
        // The limit is inclusive: a 1024 by 1024 sprite is packed, a 1025 wide one is skipped.
        if (s->size.x <= 0 || s->size.y <= 0 || s->size.x > 1024 || s->size.y > 1024) {
            Log::Warning("UIAtlas: sprite \"" + s->name +
                         "\" is empty or larger than 1024 pixels; not packed");
            continue;
        }
        // Rectangles must be requested before the atlas is built, which is when they get a
        // position; the id finds that position afterwards.
        sprites.emplace_back(s, atlas_->AddCustomRectRegular(s->size.x, s->size.y));
    }

    if (!atlas_->Build()) {
        Log::Error("UIAtlas: the font atlas could not be built");
        built_ = false;
        return false;
    }
    unsigned char* pixels = nullptr;
    // The glyphs come out as white texels with their coverage in alpha, so a vertex colour tints
    // them.
    atlas_->GetTexDataAsRGBA32(&pixels, &width_, &height_);
    if (width_ > kMaxTextureSize || height_ > kMaxTextureSize)
        Log::Warning("UIAtlas: the atlas is unusually large");
    for (auto& [sprite, id] : sprites) {
        const ImFontAtlasCustomRect* r = atlas_->GetCustomRectByIndex(id);
        // Copies row by row because the atlas rows are longer than the sprite's. For a 32 pixel
        // wide sprite at X 100, Y 10 in a 2048 wide atlas, row 2 is 128 bytes written at (12 *
        // 2048 + 100) * 4 = 98704.
        for (int y = 0; y < sprite->size.y; ++y)
            std::copy_n(&sprite->pixels[static_cast<size_t>(y) * sprite->size.x * 4], sprite->size.x * 4,
                        pixels + (static_cast<size_t>(r->Y + y) * width_ + r->X) * 4);
        // Texture coordinates are fractions of the whole atlas: X 512 with width 64 in a 2048 wide
        // atlas spans 0.25 to 0.28125. A rebuild may move a sprite, so coordinates read earlier do
        // not carry over.
        sprite->uvMin = {static_cast<float>(r->X) / width_, static_cast<float>(r->Y) / height_};
        sprite->uvMax = {static_cast<float>(r->X + r->Width) / width_,
                         static_cast<float>(r->Y + r->Height) / height_};
        sprite->packed = true;
    }
    // The buffer belongs to the ImFontAtlas and lasts until its next Clear or its destruction.
    pixels_ = pixels;
    built_ = font_ != nullptr;
    return built_;
}

// With the 48 pixel font this is 55.2; before a font is loaded the fallback is 57.6.
float UIAtlas::lineHeight() const {
    return font_ ? font_->FontSize * 1.15f : kBaseSize * 1.2f;
}

// A code point beyond 0xFFFF, or any without a font, returns the default GlyphInfo. One the font
// lacks is replaced by U+FFFD and still reported as found.
GlyphInfo UIAtlas::Glyph(char32_t codePoint) const {
    GlyphInfo info;
    if (!font_ || codePoint > 0xFFFF) return info;
    const ImFontGlyph* g = font_->FindGlyphNoFallback(static_cast<ImWchar>(codePoint));
    if (!g) g = font_->FindGlyph(0xFFFD);
    if (!g) return info;
    info.found = true;
    info.advance = g->AdvanceX;
    // The line is 0.15 * 48 = 7.2 pixels taller than the font, so half of that, 3.6, is added. The
    // offsets stay y down, as ImGui stores them.
    info.p0 = {g->X0, g->Y0 + font_->FontSize * 0.075f};  // centre the glyphs in the taller line
    info.p1 = {g->X1, g->Y1 + font_->FontSize * 0.075f};
    info.uv0 = {g->U0, g->V0};
    info.uv1 = {g->U1, g->V1};
    return info;
}

}  // namespace engine::ui
