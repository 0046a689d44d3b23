/*
 * Passes an action to the shared handler; the check comes first because calling an empty
 * std::function throws.
 */
#include "core/actions/ActionPerformer.h"

#include <string>

#include "engine/core/Log.h"

void ActionPerformer::Perform(ActionType type) {
    if (!handler) {
        engine::Log::Error("ActionPerformer: no interaction system to perform " +
                           std::string(EnumName(type)) + " on");
        return;
    }
    handler(type);
}
