/*
 * Estimates how much room a text takes from its line count and longest line, and places that box
 * around the anchor to get world bounds. No font is consulted.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace engine {

static const auto reg = RegisterComponent<TextMesh>("TextMesh")
                            .Base<Renderer>()
                            .Field("text", &TextMesh::text)
                            .Field("fontSize", &TextMesh::fontSize)
                            .Field("characterSize", &TextMesh::characterSize)
                            .Field("color", &TextMesh::color)
                            .Field("anchor", &TextMesh::anchor);

int TextMesh::lineCount() const {
    if (text.empty()) return 0;
    // A trailing line break counts as starting another line, so "a\n" has two.
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int TextMesh::longestLine() const {
    int longest = 0, current = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            current = 0;
            continue;
        }
        // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a two-byte letter
        // counts once.
        if ((c & 0xC0) != 0x80) longest = std::max(longest, ++current);  // count code points, not bytes
    }
    return longest;
}

glm::vec2 TextMesh::EstimatedSize() const {
    float em = fontSize * characterSize;
    // At the default sizes an em is 0.36, so "Hello" comes to 0.99 wide and 0.432 high.
    return {longestLine() * em * 0.55f, lineCount() * em * 1.2f};
}

Bounds TextMesh::bounds() const {
    glm::vec2 s = EstimatedSize();
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // The anchor names the point of the box that sits at the origin. UpperLeft gives column 0 and
    // row 0, which moves the centre right and down by half the size; MiddleCenter leaves it at
    // zero.
    glm::vec3 centre{(1 - column) * s.x * 0.5f, (row - 1) * s.y * 0.5f, 0.0f};
    return Bounds{centre, {s.x * 0.5f, s.y * 0.5f, 0.0f}}.Transformed(transform().localToWorldMatrix());
}

std::function<void(const TextMesh&, const Camera&)>& TextMesh::drawHook() {
    static std::function<void(const TextMesh&, const Camera&)> hook;
    return hook;
}

}  // namespace engine
