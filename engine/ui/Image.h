#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A picture or a plain coloured rectangle. Sliced keeps the sprite's border margins unstretched; Filled shows
// only fillAmount of the picture, horizontally, vertically or as a clockwise radial sweep from the top.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;  // none draws a plain rectangle in color
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;

    void Paint(UIPainter& painter, float alpha) const override;
};

}  // namespace engine::ui
