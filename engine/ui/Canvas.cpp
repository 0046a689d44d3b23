/*
 * Converts between screen pixels and canvas units: scaleFactor gives pixels per unit, and area
 * divides the screen size by it. The size lives in Screen, so all canvases share it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/Screen.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<Canvas>("Canvas")
                     .Field("referenceResolution", &Canvas::referenceResolution)
                     .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
                     .Field("sortingOrder", &Canvas::sortingOrder);
}  // namespace

void Canvas::Awake() {
    // The lookup is made for its effect: System creates the event system on first use.
    if (Scene* s = scene()) s->System<EventSystem>();
}

void Canvas::SetScreenSize(glm::vec2 size) {
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}
glm::vec2 Canvas::ScreenSize() {
    return {Screen::width(), Screen::height()};
}

// With a 1920x1080 reference, a 3840x1080 screen and match 0.5, the logs are 1 and 0, giving
// 2^0.5, about 1.41.
float Canvas::scaleFactor() const {
    glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1, 1));
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blend in log space so that doubling one side and halving the other cancel out.
    float logW = std::log2(ScreenSize().x / reference.x);
    float logH = std::log2(ScreenSize().y / reference.y);
    return std::exp2(logW + (logH - logW) * match);
}

Rect Canvas::area() const {
    return {{0, 0}, ScreenSize() / scaleFactor()};
}

}  // namespace engine::ui
