/*
 * Splits marked-up text into coloured characters, sprites and line breaks in a single pass over
 * its decoded code points. ParseRichText keeps a stack of colours: a colour tag pushes, its
 * closing tag pops, and each element takes the colour on top. Tag values go through ParseColor and
 * ParseInt, and a tag that fails to parse falls through to plain characters.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <map>

#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
// Keys must be lower case, because ParseColor lowers the name before looking it up.
const std::map<std::string, Color>& NamedColors() {
    static const std::map<std::string, Color> colors = {
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    };
    return colors;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is required: tolower is undefined for negative values, which bytes
    // above 127 can be.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view s) {
    // The length check keeps a lone quote from being treated as both the opening and the closing
    // one.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    s = Unquote(s);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be a number, so "12a" fails, although out has already been set to 12
    // by then.
    return ec == std::errc() && ptr == s.data() + s.size();
}
}  // namespace

bool ParseColor(std::string_view text, Color& out) {
    text = Unquote(text);
    if (text.empty()) return false;
    if (text[0] != '#') {
        auto it = NamedColors().find(Lower(text));
        if (it == NamedColors().end()) return false;
        out = it->second;
        return true;
    }
    std::string_view hex = text.substr(1);
    // All digits are checked up front, since the conversions below would otherwise mix the -1 of
    // HexDigit into a colour.
    for (char c : hex)
        if (HexDigit(c) < 0) return false;
    auto pair = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    if (hex.size() == 3) {
        // Dividing by 15 equals doubling the digit: 8 gives 8 / 15, the same as 0x88 / 255.
        out = {HexDigit(hex[0]) / 15.0f, HexDigit(hex[1]) / 15.0f, HexDigit(hex[2]) / 15.0f, 1};
    } else if (hex.size() == 6 || hex.size() == 8) {
        out = {pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 1.0f};
    } else {
        return false;
    }
    return true;
}

std::vector<TextElement> ParseRichText(std::string_view text, Color baseColor, bool rich) {
    std::vector<TextElement> out;
    // The base colour stays at the bottom of the stack, so colors.back() is always valid.
    std::vector<Color> colors{baseColor};
    const std::u32string cps = DecodeUtf8(text);
    size_t i = 0;
    auto push = [&](TextElement::Kind kind, char32_t cp, int sprite) {
        out.push_back({kind, cp, sprite, colors.back()});
    };
    while (i < cps.size()) {
        char32_t cp = cps[i];
        if (cp == U'\n') {
            push(TextElement::Kind::LineBreak, cp, -1);
            ++i;
            continue;
        }
        // Dropped so that "\r\n" yields one line break.
        if (cp == U'\r') {
            ++i;
            continue;
        }
        if (rich && cp == U'<') {
            size_t close = cps.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                // Lowering keeps the byte length, so offsets found in lower also fit tag: 6, 13
                // and 7 are the lengths of the matched prefixes.
                std::string tag = EncodeUtf8(std::u32string_view(cps).substr(i + 1, close - i - 1));
                std::string lower = Lower(tag);
                bool handled = true;
                Color c;
                int index = 0;
                if (lower.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    // Multiplying the alphas lets a faded text fade its coloured parts too: 0.5
                    // within a base of 0.5 gives 0.25.
                    c.a *= baseColor.a;
                    colors.push_back(c);
                } else if (lower == "/color") {
                    // A surplus closing tag changes no colour but is still consumed, so it does
                    // not appear as text.
                    if (colors.size() > 1) colors.pop_back();
                } else if (lower.rfind("sprite index=", 0) == 0 && ParseInt(tag.substr(13), index)) {
                    push(TextElement::Kind::Sprite, 0, index);
                } else if (lower.rfind("sprite=", 0) == 0 && ParseInt(tag.substr(7), index)) {
                    push(TextElement::Kind::Sprite, 0, index);
                } else if (lower == "br" || lower == "br/") {
                    push(TextElement::Kind::LineBreak, U'\n', -1);
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unhandled tag only the "<" is emitted and scanning resumes right behind it. In
        // "<b<br>" the "<b" becomes text and the "<br>" still breaks the line.
        push(TextElement::Kind::Character, cp, -1);
        ++i;
    }
    return out;
}

}  // namespace engine::ui
