#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/ui/UITestScene.h"

using namespace engine;
using namespace engine::ui;

namespace {
// The code points of a laid-out text in display order (left to right, line by line).
std::string DisplayOrder(const Text& text) {
    std::u32string shown;
    for (const PlacedElement& p : text.Layout().elements)
        if (p.element.kind == TextElement::Kind::Character) shown += p.element.codePoint;
    return EncodeUtf8(shown);
}
}  // namespace

// Right-to-left lines are shown reversed, but numbers keep their reading order.
TEST(UITextDirection, RightToLeftLinesKeepNumbersInReadingOrder) {
    UITestScene ui;
    auto* text = ui.Element("label", {0, 0}, {1600, 100}, nullptr, false)->AddComponent<Text>();
    text->wordWrapping = false;
    struct Case {
        const char* logical;
        bool rtl;
        const char* shown;
    };
    const Case cases[] = {
        {"12 ab", false, "12 ab"},
        {"12 ab", true, "ba 12"},
        {"4 ab", true, "ba 4"},
        {"ab 1234.50 c", true, "c 1234.50 ba"},
        {"10:30, 7", true, "7 ,10:30"},
        {"a.b 3.", true, ".3 b.a"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        text->SetText(c.logical);
        text->isRightToLeftText = c.rtl;
        EXPECT_EQ(DisplayOrder(*text), c.shown) << c.logical;
    }
}
