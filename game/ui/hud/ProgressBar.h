#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A bar or ring whose image fill shows a progress of 0..1.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::ui::Image> ImageFill;

    void UpdateValue(float val);
    // The fill shown (the value last given when there is no image).
    float value() const { return value_; }

private:
    float value_ = 0;
};
