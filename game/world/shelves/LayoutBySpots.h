#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Adopts the spots placed by hand under the layout's parent and adjusts them on creation.
class LayoutBySpots : public engine::Component {
public:
    glm::vec3 randomizeBy{0.0f};
    // Turn given to every spot, degrees.
    glm::vec3 rotateBy{0.0f};
    // Offset added to every spot in its own axes.
    glm::vec3 translateBy{0.0f};
    // Set once the spots are adopted, so that copies of the layout do not adjust them again.
    bool spotsBuilt = false;

    void Awake() override;
};
