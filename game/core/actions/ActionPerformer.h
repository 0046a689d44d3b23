#pragma once
#include <functional>

#include "core/actions/ActionType.h"

// How the action buttons reach the world: the interaction system sets the handler while it is the scene's
// instance, so the interface carries out actions without knowing the world.
class ActionPerformer {
public:
    static inline std::function<void(ActionType)> handler;

    // Runs the action through the handler; without one the request is logged and dropped.
    static void Perform(ActionType type);
};
