/*
 * Registers the two routine-hosting component types by name during static initialisation; the
 * constants exist only for that effect.
 */
#include "services/behaviours/CoroutineStarter.h"

#include "engine/core/ComponentType.h"
#include "services/behaviours/OrvaneCoroutineRunner.h"

namespace orvane {

static const auto reg = engine::RegisterComponent<CoroutineStarter>("CoroutineStarter");
static const auto runnerReg = engine::RegisterComponent<OrvaneCoroutineRunner>("OrvaneCoroutineRunner");

}  // namespace orvane
