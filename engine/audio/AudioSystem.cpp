/*
 * Passes unscaled frame time to the mixer, which ignores it when a device is open.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::EndOfFrame() {
    AudioMixer::Instance().Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
