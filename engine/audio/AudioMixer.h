#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

class AudioClip;

// Plays voices (a clip with volume, pitch and looping) on the SDL audio device. Without a device (none
// present, the dummy or disk driver, or a headless run) it is a null backend: voices advance with the frame
// clock and nothing is heard, so playing state stays the same as with sound.
class AudioMixer {
public:
    using VoiceId = uint64_t;
    static constexpr int kMaxVoices = 64;

    static AudioMixer& Instance();
    ~AudioMixer();

    // Opens the device once; stays on the null backend if that fails.
    void Start();
    // Never opens a device (headless runs).
    void UseNullBackend();
    bool hasDevice() const { return device_ != 0; }

    // 0 when refused (no clip, empty clip, or every voice busy).
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
    void Stop(VoiceId voice);
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    // Playing: started, not finished, not paused.
    bool IsPlaying(VoiceId voice) const;
    bool Exists(VoiceId voice) const;
    // Seconds into the clip.
    float Position(VoiceId voice) const;
    int voiceCount() const;

    // Null backend: moves every voice on by this many seconds (once per frame, by the audio system).
    void Advance(float seconds);
    // Mixes frames of interleaved stereo into out (the device callback; tests may call it).
    void Mix(float* out, int frames);
    float masterVolume = 1.0f;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in frames
        float volume = 1, pitch = 1;
        bool loop = false, paused = false, finished = false;
    };
    AudioMixer() = default;
    void Step(Voice& voice, double frames);

    mutable std::mutex mutex_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    uint32_t device_ = 0;
    bool started_ = false;
};

}  // namespace engine
