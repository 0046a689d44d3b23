#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Scrolls its content inside a viewport by dragging, with inertia after release. Clamped movement keeps the
// content covering the viewport (content smaller than the viewport stays at its start edge).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this element when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    Event<glm::vec2> onValueChanged;  // the normalized position

    // 0 at the left/bottom, 1 at the right/top, per axis.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    float Scale() const;
    // Screen-space correction that brings the content back inside the clamp (zero when inside).
    glm::vec2 ClampOffset() const;
    void MoveContentTo(glm::vec2 anchoredPosition);

    bool dragging_ = false;
    glm::vec2 pointerStart_{0, 0};
    glm::vec2 contentStart_{0, 0};
    glm::vec2 velocity_{0, 0};  // canvas units per second
    glm::vec2 lastPosition_{0, 0};
};

}  // namespace engine::ui
