#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

class UIPainter;

// Something drawn on a canvas inside its element's rectangle; it is also what the interface ray cast hits.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    Color tint{1, 1, 1, 1};  // multiplied in by controls (highlight, press, disabled)

    void Awake() override;
    RectTransform* rectTransform() const;
    // Puts the graphic's shapes into the painter; alpha is the product of the canvas groups above it.
    virtual void Paint(UIPainter& painter, float alpha) const = 0;
};

}  // namespace engine::ui
