/*
 * Registers the marker under its namespace-qualified name, written with dots.
 */
#include "core/behaviours/ScreenshotUtility.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<Vob::Misc::Screenshots::ScreenshotUtility>(
    "Vob.Misc.Screenshots.ScreenshotUtility");
