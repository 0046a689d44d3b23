/*
 * Connects a scene component to the mixer, holding voice ids rather than the voices themselves.
 * The main clip has one id in voice_, where 0 means none, and overlapping sounds have theirs in
 * oneShots_. The public fields keep the values as set, while the mixer clamps its own copies.
 * Disabling or destroying the component stops all its voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

static const auto reg = RegisterComponent<AudioSource>("AudioSource")
                            .Field("clip", &AudioSource::clip)
                            .Field("volume", &AudioSource::volume)
                            .Field("pitch", &AudioSource::pitch)
                            .Field("loop", &AudioSource::loop)
                            .Field("playOnAwake", &AudioSource::playOnAwake)
                            .Field("mute", &AudioSource::mute)
                            .Field("spatialBlend", &AudioSource::spatialBlend);

void AudioSource::Awake() {
    if (Scene* owner = scene()) owner->System<AudioSystem>();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

// Restarts from the beginning by replacing the main voice; one-shots are left alone. voice_ ends
// up 0 when there is no clip or the mixer refuses it.
void AudioSource::Play() {
    auto& mixer = AudioMixer::Instance();
    if (voice_) mixer.Stop(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip) {
        Log::Warning("AudioSource on '" + objectName() + "': no clip to play");
        return;
    }
    voice_ = mixer.Play(clip, EffectiveVolume(), pitch, loop);
}

void AudioSource::Stop() {
    auto& mixer = AudioMixer::Instance();
    if (voice_) mixer.Stop(voice_);
    for (auto id : oneShots_) mixer.Stop(id);
    voice_ = 0;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    auto& mixer = AudioMixer::Instance();
    // With nothing started there is nothing to pause, and paused_ must stay false.
    if (!voice_ && oneShots_.empty()) return;
    if (voice_) mixer.SetPaused(voice_, true);
    for (auto id : oneShots_) mixer.SetPaused(id, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    auto& mixer = AudioMixer::Instance();
    if (voice_) mixer.SetPaused(voice_, false);
    for (auto id : oneShots_) mixer.SetPaused(id, false);
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on '" + objectName() + "': PlayOneShot without a clip");
        return;
    }
    auto& mixer = AudioMixer::Instance();
    // Ended one-shots are dropped before counting. Exists is used because IsPlaying would also
    // discard paused ones.
    oneShots_.erase(
        std::remove_if(oneShots_.begin(), oneShots_.end(), [&](auto id) { return !mixer.Exists(id); }),
        oneShots_.end());
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) {
        // At the limit the oldest one-shot, at the front, gives way to the new one.
        mixer.Stop(oneShots_.front());
        oneShots_.erase(oneShots_.begin());
    }
    // Volume 0.5 with scale 0.5 plays at 0.25. A refused play returns 0 and is not kept.
    if (auto id = mixer.Play(oneShot, EffectiveVolume(volumeScale), pitch, false)) oneShots_.push_back(id);
}

bool AudioSource::isPlaying() const {
    auto& mixer = AudioMixer::Instance();
    if (voice_ && mixer.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](auto id) { return mixer.IsPlaying(id); });
}

float AudioSource::time() const {
    return voice_ ? AudioMixer::Instance().Position(voice_) : 0.0f;
}

void AudioSource::setVolume(float value) {
    volume = value;
    // Goes through EffectiveVolume so a muted source stays silent. One-shots already sounding keep
    // the volume they started with.
    if (voice_) AudioMixer::Instance().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::setPitch(float value) {
    pitch = value;
    auto& mixer = AudioMixer::Instance();
    // The mixer limits pitch to 0 to 3: setting 5 leaves 5 in the field but plays at 3.
    if (voice_) mixer.SetPitch(voice_, pitch);
    for (auto id : oneShots_) mixer.SetPitch(id, pitch);
}

void AudioSource::setLoop(bool value) {
    loop = value;
    if (voice_) AudioMixer::Instance().SetLoop(voice_, loop);
}

}  // namespace engine
