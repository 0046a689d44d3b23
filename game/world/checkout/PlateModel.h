#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

// One plate of the door sign ("open" or "closed"): grows in or collapses to nothing but its height.
class PlateModel : public engine::Component {
public:
    // The renderer the sign outlines while this plate is the visible one.
    engine::Ref<engine::Renderer> toOutline;

    void Show();
    void Hide();
};
