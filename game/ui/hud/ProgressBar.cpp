/*
 * Stores the progress given and copies it, without clamping, to the image's fill.
 */
#include "ui/hud/ProgressBar.h"

#include "engine/core/ComponentType.h"

namespace {
const auto reg =
    engine::RegisterComponent<ProgressBar>("ProgressBar").Field("ImageFill", &ProgressBar::ImageFill);
}

void ProgressBar::UpdateValue(float val) {
    value_ = val;
    if (ImageFill) ImageFill->fillAmount = val;
}
