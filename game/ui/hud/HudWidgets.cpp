/*
 * Registers four HUD components under their scene names and switches the hold ring's object on and
 * off. The ring falls back to the component's own object when none is set, so the three methods
 * below go through Ring() rather than reading the field.
 */
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/hud/CTAMessagesView.h"
#include "ui/hud/CurrencyCounters.h"
#include "ui/hud/HoldControl.h"
#include "ui/hud/StoreLevelView.h"

namespace {
const auto regCounters = engine::RegisterComponent<CurrencyCounters>("CurrencyCounters");
const auto regLevel = engine::RegisterComponent<StoreLevelView>("StoreLevelView");
const auto regCta = engine::RegisterComponent<CTAMessagesView>("CTAMessagesView");
const auto regHold = engine::RegisterComponent<HoldControl>("HoldControl").Field("ring", &HoldControl::ring);
}  // namespace

engine::GameObject* HoldControl::Ring() const {
    return ring ? ring.get() : gameObject();
}

void HoldControl::StartHold() {
    Ring()->SetActive(true);
    progress_ = 0;
}

void HoldControl::EndHold() {
    Ring()->SetActive(false);
}

bool HoldControl::IsVisible() const {
    return Ring()->activeInHierarchy();
}
