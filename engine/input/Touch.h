#pragma once
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame; positions in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;  // 0 is the mouse standing in for a finger; real fingers count from 1
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement this frame
    glm::vec2 startPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
