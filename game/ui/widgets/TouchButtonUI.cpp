/*
 * Keeps a held flag that a pointer press sets and a release clears, for other code to poll.
 */
#include "ui/widgets/TouchButtonUI.h"

#include "engine/core/ComponentType.h"

namespace {
const auto reg = engine::RegisterComponent<TouchButtonUI>("TouchButtonUI");
}

void TouchButtonUI::OnPointerDown(engine::ui::PointerEventData&) {
    touched_ = true;
}

void TouchButtonUI::OnPointerUp(engine::ui::PointerEventData&) {
    touched_ = false;
}
