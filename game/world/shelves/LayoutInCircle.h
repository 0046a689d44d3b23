#pragma once
#include "world/shelves/LayoutBuilder.h"

// Builds rings of spots on creation, optionally stacked in levels with fewer spots and a smaller radius.
class LayoutInCircle : public LayoutBuilder {
public:
    float radius = 1.0f;
    // Spots on the first ring.
    int numberOfElements = 1;
    // Rings stacked above the first.
    int additionalLevels = 0;
    // Spots removed per level.
    int decreaseNumBy = 2;
    // Height between levels.
    float levelYStep = 0.02f;
    // Fraction of radius removed per level.
    float levelRadiusPctStep = 0.1f;

    void Awake() override;

private:
    void Build();
};
