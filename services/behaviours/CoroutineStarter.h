#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace orvane {

// Runs routines on its own object, for code outside components.
class CoroutineStarter : public engine::Component {
public:
    engine::RoutineHandle Run(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void StopAll() { StopAllRoutines(); }
};

}  // namespace orvane
