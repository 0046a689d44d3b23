/*
 * Tests a screen point against one half of the screen or the whole of it, using the current width
 * at each call.
 */
#include "world/player/OnScreenAllowedAreaUtility.h"

#include "engine/window/Screen.h"

namespace Quarrystone::PeltrowGame::Input {

bool OnScreenAllowedAreaUtility::IsScreenPointInAllowedArea(OnScreenAllowedArea area, glm::vec2 point) {
    const float half = static_cast<float>(engine::Screen::width()) * 0.5f;
    switch (area) {
        case OnScreenAllowedArea::WholeScreen:
            return true;
        case OnScreenAllowedArea::LeftSide:
            // At a width of 1920 the left side ends just below x = 960.
            return point.x < half;
        case OnScreenAllowedArea::RightSide:
            return point.x > half;
    }
    return false;
}

}  // namespace Quarrystone::PeltrowGame::Input
