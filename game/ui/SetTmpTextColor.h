#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace UI {

// Recolours a text element, from a list of colours set in the scene or with a given colour.
class SetTmpTextColor : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    std::vector<engine::ui::Color> colors;

    void SetColorFromArray(int index);
    void SetColor(engine::ui::Color color);
};

}  // namespace UI
