/*
 * Turns pointer events and the interactable flag into one tint on a target graphic. The pointer
 * hooks store a flag and then call RefreshTint, which picks the colour from the stored state, so a
 * hook that changes state must end with that call. IsInteractable is the wider test that also asks
 * the canvas groups and the active state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

namespace {
const auto reg =
    RegisterComponent<Selectable>("Selectable").Field("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshTint();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(*gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshTint();
}
void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    RefreshTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // The order ranks the states: disabled beats the pointer flags, and pressed needs the pointer
    // inside.
    if (!interactable_)
        g->tint = disabledColor;
    else if (pointerDown_ && pointerInside_)
        g->tint = pressedColor;
    else if (pointerInside_)
        g->tint = highlightedColor;
    else
        g->tint = normalColor;
}

}  // namespace engine::ui
