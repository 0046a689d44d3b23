#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

class Canvas;

// Placement of an interface element inside its parent's rectangle. Screen space has its origin at the lower
// left with y up; canvas units are screen pixels divided by the canvas scale factor. Scale and rotation
// (about z, degrees) come from the object's transform, so tweens of scale and rotation apply to interface
// elements.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    // The rectangle in this element's own space (origin at the pivot).
    Rect rect() const;
    // The parent element's rectangle in the parent's own space; the canvas area for a canvas child.
    Rect ParentRect() const;
    // Maps this element's own space to screen pixels.
    Affine2 LocalToScreen() const;
    // Screen point in this element's own space (the inverse of LocalToScreen).
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    // Corners in screen pixels: lower left, upper left, upper right, lower right.
    std::array<glm::vec2, 4> GetScreenCorners() const;
    // Screen-space bounding box of the corners.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // Size along one axis keeping the anchors (sizeDelta adjusted).
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Makes the element fill its parent (anchors 0..1, no offsets).
    void Stretch();
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    RectTransform* parentRect() const;
    // The canvas this element is drawn on (the nearest in its parents, itself included).
    Canvas* canvas() const;
};

}  // namespace engine::ui
