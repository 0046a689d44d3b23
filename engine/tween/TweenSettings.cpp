/*
 * Keeps one shared settings object, built on first use and reset in place.
 */
#include "engine/tween/TweenSettings.h"

namespace engine {

TweenSettings& TweenSettings::Get() {
    static TweenSettings settings;
    return settings;
}

void TweenSettings::Reset() {
    Get() = TweenSettings{};
}

}  // namespace engine
