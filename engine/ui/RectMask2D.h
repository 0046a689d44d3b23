#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips the drawing and the ray cast of everything below it to its element's rectangle (scroll viewports).
class RectMask2D : public Component {};

}  // namespace engine::ui
