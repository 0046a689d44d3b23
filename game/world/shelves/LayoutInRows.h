#pragma once
#include <glm/vec2.hpp>

#include "world/shelves/LayoutBuilder.h"

// Builds a grid of spots on creation (rows along x, columns along the depth axis), optionally stacked in
// levels that shrink upwards.
class LayoutInRows : public LayoutBuilder {
public:
    // Distance between rows (x) and between columns (y, along the depth axis).
    glm::vec2 gaps{0.1f, 0.1f};
    int numberOfRows = 4;
    int numberOfColumns = 3;
    // Levels stacked above the first.
    int additionalLevels = 0;
    // Rows and columns removed per level.
    int decreaseBy = 1;
    // First level (counted from 0) that is smaller.
    int decreaseStartingFrom = 1;
    // Height between levels.
    float levelYStep = 0.03f;
    // Spots turn towards the centre.
    bool lookAtCenter = false;

    void Awake() override;

private:
    void Build();
};
