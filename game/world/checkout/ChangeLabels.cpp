/*
 * Writes cash amounts to optional labels with two decimals, keeping the change due from one call
 * so that later calls can colour the amount given by comparing against it.
 */
#include "world/checkout/ChangeLabels.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/render/TextMesh.h"

namespace {
const auto reg = engine::RegisterComponent<ChangeLabels>("ChangeLabels")
                     .Field("Received", &ChangeLabels::Received)
                     .Field("Change", &ChangeLabels::Change)
                     .Field("Giving", &ChangeLabels::Giving)
                     .Field("wrongColor", &ChangeLabels::wrongColor)
                     .Field("okColor", &ChangeLabels::okColor);

std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}
}  // namespace

void ChangeLabels::SetReceivedAndChange(float received, float change) {
    if (Received) Received->setText(TwoDecimals(received));
    if (Change) Change->setText(TwoDecimals(change));
    requiredChange = change;
    // Runs after requiredChange is stored, so a payment with no change due starts in okColor.
    UpdateGiving(0.0f);
}

void ChangeLabels::UpdateGiving(float val) {
    if (!Giving) return;
    Giving->setText(TwoDecimals(val));
    // With 15.25 due, 15.00 given is off by 0.25 and takes wrongColor; the tolerance absorbs float
    // rounding from summed coins.
    Giving->color = std::fabs(val - requiredChange) <= 0.001f ? okColor : wrongColor;
}
