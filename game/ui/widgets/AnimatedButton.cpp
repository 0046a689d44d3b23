/*
 * Raises the click at the end of a release animation: a press shrinks the button, a release
 * restores its scale, punches it and then calls HandleClick. _wasClicked shuts out presses and
 * releases while that chain runs. Drags are passed on to an enclosing scroll view, and _isDragging
 * then makes HandleClick drop the click.
 */
#include "ui/widgets/AnimatedButton.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
const auto reg = engine::RegisterComponent<AnimatedButton>("AnimatedButton")
                     .Base<engine::ui::Button>()
                     .Field("_isBackButton", &AnimatedButton::_isBackButton);
}

void AnimatedButton::Awake() {
    Button::Awake();
    // Both tweens aim at this stored scale, not at the current one, so quick repeated presses do
    // not shrink the button further.
    _baseButtonScale = transform().localScale();
}

void AnimatedButton::OnPointerDown(engine::ui::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (_wasClicked || !IsInteractable()) return;
    engine::Tweens::Scale(&transform(), _baseButtonScale * kPressedScale, kScaleTime);
}

void AnimatedButton::OnPointerUp(engine::ui::PointerEventData& data) {
    if (_wasClicked) return;
    if (!IsInteractable()) {
        // Turned off since the press: forget the drag so that the next tap counts, and undo the shrink.
        Button::OnPointerUp(data);
        _isDragging = false;
        engine::Tweens::Kill(&transform());
        transform().setLocalScale(_baseButtonScale);
        return;
    }
    _wasClicked = true;
    Button::OnPointerUp(data);
    // Stops a shrink that may still be running, which would otherwise work against the scale-up on
    // the same transform.
    engine::Tweens::Kill(&transform());
    engine::Tweens::Scale(&transform(), _baseButtonScale, kScaleTime).OnComplete([this] {
        engine::Tweens::PunchScale(&transform(), glm::vec3(kPunch), kPunchTime, 10, 1).OnComplete([this] {
            HandleClick();
        });
    });
}

void AnimatedButton::OnPointerClick(engine::ui::PointerEventData&) {}

void AnimatedButton::HandleClick() {
    // Cleared ahead of both exits, so a release after a drag also frees the button for the next
    // press.
    _wasClicked = false;
    if (_isDragging) {
        _isDragging = false;
        return;
    }
    onClick.Raise();
}

void AnimatedButton::OnBeginDrag(engine::ui::PointerEventData& data) {
    engine::Transform* parent = transform().parent();
    // The search starts at the parent's object. With no scroll view there, _isDragging stays false
    // and the release still counts as a click.
    _objectScrollRect =
        parent ? parent->gameObject()->GetComponentInParent<engine::ui::ScrollRect>() : nullptr;
    if (!_objectScrollRect) return;
    _objectScrollRect->OnBeginDrag(data);
    _isDragging = true;
}

void AnimatedButton::OnDrag(engine::ui::PointerEventData& data) {
    if (_objectScrollRect) _objectScrollRect->OnDrag(data);
}

void AnimatedButton::OnEndDrag(engine::ui::PointerEventData& data) {
    if (_objectScrollRect) _objectScrollRect->OnEndDrag(data);
    // _isDragging is left set, because HandleClick runs only after the release animation and needs
    // it to drop the click.
    _objectScrollRect = nullptr;
}
