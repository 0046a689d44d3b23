#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// An object with its own pose in the player's hand.
class IHasHoldPosition {
public:
    virtual ~IHasHoldPosition() = default;
    virtual glm::vec3 LocalHoldPosition() const = 0;
    virtual glm::quat LocalHoldRotation() const = 0;
};
