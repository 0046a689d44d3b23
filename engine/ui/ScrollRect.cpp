/*
 * Scrolls a content element inside a view by dragging, by inertia or by a normalized position. All
 * three go through MoveContentTo, which applies the axis locks, clamps to the view and raises
 * onValueChanged. Edges are compared in screen pixels while positions are in canvas units, so
 * Scale converts between them. During a drag LateUpdate measures the velocity, and after release
 * it uses it up.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<ScrollRect>("ScrollRect")
                     .Field("content", &ScrollRect::content)
                     .Field("viewport", &ScrollRect::viewport)
                     .Field("horizontal", &ScrollRect::horizontal)
                     .Field("vertical", &ScrollRect::vertical)
                     .Field("movementType", &ScrollRect::movementType)
                     .Field("inertia", &ScrollRect::inertia)
                     .Field("decelerationRate", &ScrollRect::decelerationRate);
const auto regMask = RegisterComponent<RectMask2D>("RectMask2D");
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

float ScrollRect::Scale() const {
    Canvas* c = content ? content->canvas() : nullptr;
    return c ? c->scaleFactor() : 1.0f;
}

// Returns the correction in screen pixels that brings the content back to the view's edges. With a
// view from 0 to 100 and content from 20 to 320, a gap of 20 shows at the left and the offset is
// -20.
glm::vec2 ScrollRect::ClampOffset() const {
    RectTransform* view = View();
    if (!view || !content || movementType == MovementType::Unrestricted) return {0, 0};
    Rect v = view->ScreenRect(), c = content->ScreenRect();
    glm::vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (c.size[axis] <= v.size[axis]) {
            // Smaller than the view: horizontal content sits at the left, vertical content at the top.
            offset[axis] = axis == 0 ? v.min().x - c.min().x : v.max().y - c.max().y;
        } else if (c.min()[axis] > v.min()[axis]) {
            offset[axis] = v.min()[axis] - c.min()[axis];
        } else if (c.max()[axis] < v.max()[axis]) {
            offset[axis] = v.max()[axis] - c.max()[axis];
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(glm::vec2 anchoredPosition) {
    if (!content) return;
    glm::vec2 before = content->anchoredPosition;
    if (!horizontal) anchoredPosition.x = before.x;
    if (!vertical) anchoredPosition.y = before.y;
    content->anchoredPosition = anchoredPosition;
    // The new position has to be stored first, because ClampOffset reads the content's screen
    // rectangle, which is derived from it.
    content->anchoredPosition += ClampOffset() / Scale();
    // Compares the position after clamping, so pushing against an edge raises no event.
    if (content->anchoredPosition != before) onValueChanged.Raise(normalizedPosition());
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* view = View();
    if (!view || !content) return {0, 0};
    Rect v = view->ScreenRect(), c = content->ScreenRect();
    glm::vec2 n{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float range = c.size[axis] - v.size[axis];
        // 0 means the left or bottom edges meet and 1 the right or top. A view from 0 to 100 with
        // content from -50 to 250 gives 50 / 200 = 0.25. Content that fits reports 0 across and 1
        // up, matching where ClampOffset puts it.
        n[axis] = range <= 0 ? (axis == 0 ? 0.0f : 1.0f) : (v.min()[axis] - c.min()[axis]) / range;
    }
    return n;
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    RectTransform* view = View();
    if (!view || !content) return;
    Rect v = view->ScreenRect(), c = content->ScreenRect();
    glm::vec2 delta{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float range = c.size[axis] - v.size[axis];
        if (range <= 0) continue;
        // Inverts the formula of normalizedPosition: 0.25 with a range of 200 puts the content's
        // lower edge 50 below the view's.
        float wantedMin = v.min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * range;
        delta[axis] = wantedMin - c.min()[axis];
    }
    MoveContentTo(content->anchoredPosition + delta / Scale());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    velocity_ = {0, 0};
    pointerStart_ = data.pressPosition;  // the content follows the finger from where it went down
    contentStart_ = content->anchoredPosition;
    lastPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    // Works from the start of the drag rather than adding up steps, so clamped movement leaves no
    // drift. A pointer 60 pixels away at scale 2 moves the content 30 units.
    MoveContentTo(contentStart_ + (data.position - pointerStart_) / Scale());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    // The speed below divides by dt. lastPosition_ is left alone here, so movement in such a frame
    // counts in the next one.
    if (dt <= 0) return;
    if (dragging_) {
        // Track the speed of the drag for the inertia after release.
        glm::vec2 speed = (content->anchoredPosition - lastPosition_) / dt;
        // Blends towards the latest speed, by 0.2 for a frame of 0.02 s and fully from 0.1 s on.
        // Holding the pointer still before release therefore lets the velocity die away.
        velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * 10);
    } else if (inertia && glm::length(velocity_) > 1) {
        // decelerationRate is the fraction of speed left after one second, whatever the frame
        // rate: a rate of 0.25 leaves half after 0.5 s.
        velocity_ *= std::pow(decelerationRate, dt);
        glm::vec2 before = content->anchoredPosition;
        MoveContentTo(before + velocity_ * dt);
        // Measures what remained after locks and clamping. An axis that covered less than half of
        // its step is stopped, while the other one keeps coasting.
        glm::vec2 moved = content->anchoredPosition - before;
        for (int axis = 0; axis < 2; ++axis)
            if (std::fabs(moved[axis]) < std::fabs(velocity_[axis] * dt) * 0.5f)
                velocity_[axis] = 0;  // hit an edge
    } else {
        velocity_ = {0, 0};
    }
    lastPosition_ = content->anchoredPosition;
}

}  // namespace engine::ui
