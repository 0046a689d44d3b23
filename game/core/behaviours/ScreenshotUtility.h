#pragma once
#include "engine/core/Component.h"

namespace Vob::Misc::Screenshots {

// A marker that designers put on a scene object; it does nothing (screenshots come from `grocella
// --screenshot` and engine::Screenshot).
class ScreenshotUtility : public engine::Component {};

}  // namespace Vob::Misc::Screenshots
