#pragma once
#include <vector>

#include "core/framework/Singleton.h"

namespace engine {
class Transform;
}

// Stand-in for the interaction system until aiming and tapping are built: the input lock the game flow
// writes, the standing points of equipment, and a count of message resets.
class InteractionSystem : public Singleton<InteractionSystem> {
public:
    // Aiming and tapping are off while set.
    bool inputLocked = false;
    // Standing points for equipment; also what queued customers look at.
    std::vector<engine::Transform*> OperablePosition;
    int messageResets = 0;

    void ResetForNewMessage() { ++messageResets; }
};
