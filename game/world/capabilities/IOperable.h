#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "world/capabilities/IOperableEnter.h"
#include "world/capabilities/IOperableLeave.h"

namespace engine {
class Transform;
}
class ProductData;

namespace Interfaces {

// Equipment the player works at: a checkout or a station.
class IOperable : public IOperableEnter, public IOperableLeave {
public:
    // Where the player looks while working here.
    virtual glm::vec3 OperableLookAt() = 0;
    // Where the player stands, or none (the nearest standing point of the interaction system is used).
    virtual engine::Transform* GetApproachPosition() = 0;
    // How far from the look-at point the player stands.
    virtual float OperableDistance() = 0;
    // How far the standing point is lowered.
    virtual float OperableViewLowering() = 0;
    // What this equipment can hand out now.
    virtual std::vector<ProductData*> GetAvailableProducts() = 0;
};

}  // namespace Interfaces
