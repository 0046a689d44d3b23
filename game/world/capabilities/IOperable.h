#pragma once
#include <glm/vec3.hpp>

namespace Interfaces {

// A station the player can operate.
class IOperable {
public:
    virtual ~IOperable() = default;
    // Where the player looks while working here.
    virtual glm::vec3 OperableLookAt() = 0;
};

}  // namespace Interfaces
