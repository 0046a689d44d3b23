/*
 * Shows and hides the hold ring by switching its object on and off, and passes progress on to the
 * bar.
 */
#include "ui/hud/HoldControl.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<HoldControl>("HoldControl")
                     .Field("ring", &HoldControl::ring)
                     .Field("progress", &HoldControl::progress);
}

engine::GameObject* HoldControl::Ring() const {
    return ring ? ring.get() : gameObject();
}

void HoldControl::StartHold() {
    Ring()->SetActive(true);
    // Clears the fill left by the previous hold, since EndHold only hides the ring.
    UpdateVal(0);
}

void HoldControl::UpdateVal(float val) {
    value_ = val;
    if (progress) progress->UpdateValue(val);
}

void HoldControl::EndHold() {
    Ring()->SetActive(false);
}

bool HoldControl::IsVisible() const {
    // Also false when a parent of the ring is inactive.
    return Ring()->activeInHierarchy();
}
