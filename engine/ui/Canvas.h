#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

// Root of an interface tree, drawn over the screen. Its area is the screen divided by the scale factor, which
// follows the screen's size relative to the reference resolution (blended between matching width and height).
class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;  // 0 matches width, 1 matches height
    int sortingOrder = 0;             // higher canvases are drawn and hit first

    // Makes sure the scene runs the interface's layout and input.
    void Awake() override;
    float scaleFactor() const;
    // The canvas area in canvas units, lower-left at the origin.
    Rect area() const;

    // Pixel size of the screen the canvases cover (engine::Screen, which the window keeps current).
    static void SetScreenSize(glm::vec2 size);
    static glm::vec2 ScreenSize();
};

}  // namespace engine::ui
