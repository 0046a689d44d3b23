#pragma once
#include "engine/core/Component.h"

namespace orvane {

// An empty persistent behaviour that hosts routines for the library.
class OrvaneCoroutineRunner : public engine::Component {};

}  // namespace orvane
