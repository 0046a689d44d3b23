#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "core/framework/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace Interfaces {
class IOperable;
}

// Stand-in for the interaction system until aiming and tapping are built: the input lock the game flow
// writes, the standing points of equipment, and a count of message resets.
class InteractionSystem : public Singleton<InteractionSystem> {
public:
    // Aiming and tapping are off while set.
    bool inputLocked = false;
    // Standing points for equipment; also what queued customers look at.
    std::vector<engine::Ref<engine::Transform>> OperablePosition;
    int messageResets = 0;

    void ResetForNewMessage() { ++messageResets; }
    // Where the player stands to work at an equipment: its look-at point at this system's height, one
    // metre back towards this system (this system's own position when the equipment is missing).
    glm::vec3 CalculateApproachPoint(Interfaces::IOperable* operable);
};
