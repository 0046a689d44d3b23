#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip on the mixer: play (from the start), stop, pause and resume, volume, pitch, looping and
// one-shots over the main clip. Stops when its object is disabled or destroyed.
class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 16;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 positioned; kept for data, mixed flat

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    void Pause();
    // Continues a paused clip where it stopped; does nothing when not paused.
    void UnPause();
    // Plays a clip over whatever plays now, at volume x volumeScale; stopped by Stop.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // The main clip or a one-shot is sounding (not paused, not finished).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the main clip.
    float time() const;
    void setVolume(float value);
    void setPitch(float value);
    void setLoop(bool value);

private:
    float EffectiveVolume(float scale = 1.0f) const { return mute ? 0.0f : volume * scale; }
    AudioMixer::VoiceId voice_ = 0;
    std::vector<AudioMixer::VoiceId> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
