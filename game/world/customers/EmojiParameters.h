#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "world/customers/EmojiType.h"

// The layout of one bubble background: the bubble's offset from its target along the camera's axes, the
// icon's place inside the bubble and the background's drawn size (the first element).
struct EmojiParameters {
    EmojiType background = EmojiType::NONE;
    glm::vec3 offsetToTarget{0.0f};
    glm::vec3 iconOffset{0.0f};
    std::vector<glm::vec2> size;
};
