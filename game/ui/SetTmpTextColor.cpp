/*
 * Puts a colour on a text element, either one handed in or one picked by position from the list.
 * The indexed path ends in the direct one, so both share its check for a missing label.
 */
#include "ui/SetTmpTextColor.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace UI {

namespace {
const auto reg = engine::RegisterComponent<SetTmpTextColor>("UI.SetTmpTextColor")
                     .Field("label", &SetTmpTextColor::label)
                     .Field("colors", &SetTmpTextColor::colors);
}

void SetTmpTextColor::SetColorFromArray(int index) {
    // With three colours, indexes 0 to 2 pass; -1 or 3 is logged and the label keeps its colour.
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        engine::Log::Error("SetTmpTextColor: colour index " + std::to_string(index) + " is outside the " +
                           std::to_string(colors.size()) + " colours");
        return;
    }
    SetColor(colors[index]);
}

void SetTmpTextColor::SetColor(engine::ui::Color color) {
    if (!label) {
        engine::Log::Error("SetTmpTextColor: no text element set");
        return;
    }
    label->color = color;
}

}  // namespace UI
