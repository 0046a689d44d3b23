/*
 * Keeps a number within two bounds and shows it by moving the anchors of a fill and a handle
 * rectangle. Pointer input becomes a fraction along the slider's own rectangle, then a value, and
 * ends in Set like the public setters, so limits, rounding and the change event are handled in one
 * place.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<Slider>("Slider")
                     .Base<Selectable>()
                     .Field("fillRect", &Slider::fillRect)
                     .Field("handleRect", &Slider::handleRect)
                     .Field("direction", &Slider::direction)
                     .Field("minValue", &Slider::minValue)
                     .Field("maxValue", &Slider::maxValue)
                     .Field("wholeNumbers", &Slider::wholeNumbers);
}

void Slider::setValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    // The bounds may be given in descending order, and std::clamp needs them ascending.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // The visuals are refreshed even for an equal value, because the bounds or direction may have
    // changed since the last call; the event is not raised.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Only the slider's axis is cut, from the end where the value starts. At n = 0.25, LeftToRight
    // spans x 0 to 0.25 and RightToLeft spans 0.75 to 1.
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo(0, 0), hi(1, 1);
        if (reversed)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo(0, 0), hi(1, 1);
        // Both anchors meet at one point on the axis, so the handle moves without stretching along
        // it.
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(glm::vec2 screenPosition) {
    RectTransform* area = GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->rect();
    glm::vec2 local = area->ScreenToLocal(screenPosition);
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (r.size[axis] <= 0) return;
    // With a rectangle from -100 to 100, a local position of 50 gives 150 / 200 = 0.75, which a
    // reversed direction turns into 0.25. A press beyond an end counts as that end.
    float n = std::clamp((local[axis] - r.min()[axis]) / r.size[axis], 0.0f, 1.0f);
    setNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine::ui
