#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

// The game's button: shrinks while pressed, springs back with a small punch on release and raises its click
// only when that animation ends (about 0.1 s after release). A press that turns into a drag scrolls the list
// the button sits in and raises no click.
class AnimatedButton : public engine::ui::Button,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
public:
    static constexpr float kPressedScale = 0.75f;
    static constexpr float kScaleTime = 0.05f;
    static constexpr float kPunch = 0.15f;
    static constexpr float kPunchTime = 0.05f;

    engine::Ref<engine::ui::ScrollRect> _objectScrollRect;  // takes the drags started on the button
    bool _isBackButton = false;                             // scene data only
    bool _wasClicked = false;                               // a click animation runs
    bool _isDragging = false;                               // the current press became a drag

    void Awake() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    // The click comes from the release animation, not from the toolkit's immediate click.
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
    // The click step: raises the click unless the press was a drag.
    void HandleClick();

private:
    glm::vec3 _baseButtonScale{1, 1, 1};
};
