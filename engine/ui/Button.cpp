/*
 * Routes pointer clicks and calls from code through one Press, so both obey the interactable
 * check.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentType.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<Button>("Button").Base<Selectable>();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine::ui
