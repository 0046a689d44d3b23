#pragma once
#include <glm/vec2.hpp>

#include "world/player/OnScreenAllowedArea.h"

namespace Quarrystone::PeltrowGame::Input {

class OnScreenAllowedAreaUtility {
public:
    // Whether a screen point (pixels) lies in the area; the exact middle belongs to neither side.
    static bool IsScreenPointInAllowedArea(OnScreenAllowedArea area, glm::vec2 point);
};

}  // namespace Quarrystone::PeltrowGame::Input
