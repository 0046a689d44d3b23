#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class OutlineMode { OutlineAll, OutlineVisible, OutlineHidden };

// Draws a coloured silhouette around the renderers of its object and children (the aimed-at object).
// Switch it on and off with setEnabled.
class Outline : public Component {
public:
    glm::vec4 outlineColor{1.0f, 0.85f, 0.2f, 1.0f};
    float outlineWidth = 4.0f;  // pixels
    OutlineMode mode = OutlineMode::OutlineVisible;

    // Joins and leaves the render system's outline list.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
