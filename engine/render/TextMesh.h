#pragma once
#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Camera;

// Text placed in the world, in the object's xy plane, read from the -z side (like a quad).
class TextMesh : public Renderer {
public:
    TextMesh() : Renderer(RendererKind::Text) {}
    std::string text;
    float fontSize = 36.0f;       // font pixels
    float characterSize = 0.01f;  // world units per font pixel
    glm::vec4 color{1.0f};
    TextAnchor anchor = TextAnchor::MiddleCenter;

    void setText(std::string value) { text = std::move(value); }
    // Lines, and the longest line's width in characters.
    int lineCount() const;
    int longestLine() const;
    // Estimated size in local units (average glyph advance 0.55 em), used for bounds before glyphs exist.
    glm::vec2 EstimatedSize() const;
    Bounds bounds() const override;

    // Set by the UI toolkit's text renderer to draw world text; without it the backend draws nothing.
    static std::function<void(const TextMesh&, const Camera&)>& drawHook();
};

}  // namespace engine
