#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/ui/UIGeometry.h"

namespace engine::ui {

// Where interface graphics put their shapes: screen-space quads with atlas coordinates, and clip rectangles.
// The drawing backend turns them into Dear ImGui draw lists; tests record them.
class UIPainter {
public:
    virtual ~UIPainter() = default;
    // Corners in screen pixels (lower left, upper left, upper right, lower right) with their atlas
    // coordinates.
    virtual void Quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                      Color color) = 0;
    virtual void PushClip(const Rect& screenRect) = 0;
    virtual void PopClip() = 0;
    // The atlas coordinate of an opaque white texel, for untextured shapes.
    virtual glm::vec2 WhiteUV() const = 0;
};

}  // namespace engine::ui
