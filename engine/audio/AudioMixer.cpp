/*
 * Keeps a table of voices and moves them by one of two clocks: the device callback through Mix, or
 * the frame clock through Advance when no device is open. Both go through Step, so looping and
 * finishing follow the same rules. mutex_ guards the table because SDL runs the callback on its
 * own thread. Play tries to open the device on first use, and finished voices stay in the table
 * until a later Play or Stop removes them.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::~AudioMixer() {
    // The device closes before its subsystem quits, which ends the callbacks into this object. On
    // the null backend device_ is 0 and there is nothing to undo.
    if (device_) SDL_CloseAudioDevice(device_);
    if (started_ && device_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::UseNullBackend() {
    // Marking the mixer as started makes later Start calls return at once.
    started_ = true;
}

void AudioMixer::Start() {
    if (started_) return;
    // Set before anything can fail, so a machine without sound is not probed again on each Play.
    started_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "); sound is silent");
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string name = driver ? driver : "";
    if (name == "dummy" || name == "disk") {
        // Those drivers play nothing audible and run on the wall clock; the frame clock keeps tests exact.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = 1024;
    want.userdata = this;
    want.callback = [](void* self, Uint8* stream, int bytes) {
        static_cast<AudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(sizeof(float) * AudioClip::kChannels));
    };
    // With no obtained spec requested, SDL converts to the hardware's format itself, and Mix can
    // rely on 48 kHz float stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "); sound is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; without this the callback would not run.
    SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                                     bool loop) {
    if (!clip || clip->frames() == 0) return 0;
    Start();
    // A device plays the samples: the first play converts them here, not on the audio thread.
    if (device_) clip->samples();
    std::lock_guard lock(mutex_);
    // Finished voices make room first.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.finished)
            it = voices_.erase(it);
        else
            ++it;
    }
    if (static_cast<int>(voices_.size()) >= kMaxVoices) {
        Log::Warning("Audio: all " + std::to_string(kMaxVoices) + " voices busy; '" + clip->name +
                     "' not played");
        return 0;
    }
    // Ids count up from 1, leaving 0 free to mean refused.
    VoiceId id = nextId_++;
    Voice voice;
    voice.clip = std::move(clip);
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    voice.pitch = std::clamp(pitch, 0.0f, 3.0f);
    voice.loop = loop;
    voices_[id] = std::move(voice);
    return id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    voices_.erase(id);
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.pitch = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    // A paused voice is not playing but still passes Exists, so callers can tell it from one that
    // has ended.
    return it != voices_.end() && !it->second.finished && !it->second.paused;
}

bool AudioMixer::Exists(VoiceId id) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    return it != voices_.end() && !it->second.finished;
}

float AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    return it == voices_.end() ? 0.0f : static_cast<float>(it->second.position / AudioClip::kSampleRate);
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const auto& entry) { return !entry.second.finished; }));
}

// Moves one voice on by a number of output frames, scaled by pitch; the caller holds mutex_. Pitch
// 0 keeps it in place without finishing it.
void AudioMixer::Step(Voice& voice, double frames) {
    if (voice.paused || voice.finished) return;
    voice.position += frames * voice.pitch;
    double length = voice.clip->frames();
    if (voice.position >= length) {
        if (voice.loop)
            voice.position = std::fmod(voice.position, length);
        else
            voice.finished = true;
    }
}

void AudioMixer::Advance(float seconds) {
    // With a device open, Mix already moves the voices, and advancing here too would count the
    // time twice.
    if (device_ || seconds <= 0) return;
    std::lock_guard lock(mutex_);
    for (auto& [id, voice] : voices_) Step(voice, static_cast<double>(seconds) * AudioClip::kSampleRate);
}

void AudioMixer::Mix(float* out, int frames) {
    // The voices below add into the buffer, so it must start as silence.
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * AudioClip::kChannels);
    std::lock_guard lock(mutex_);
    for (auto& [id, voice] : voices_) {
        if (voice.paused || voice.finished) continue;
        const auto& samples = voice.clip->samples();
        int clipFrames = voice.clip->frames();
        float gain = voice.volume * masterVolume;
        for (int f = 0; f < frames && !voice.finished; ++f) {
            // Takes the frame at or before the position, without interpolation: pitch 1.5 reads
            // frames 0, 1, 3, 4.
            auto index = static_cast<int>(voice.position);
            if (index >= clipFrames) index = clipFrames - 1;
            out[f * 2] += samples[static_cast<size_t>(index) * 2] * gain;
            out[f * 2 + 1] += samples[static_cast<size_t>(index) * 2 + 1] * gain;
            Step(voice, 1.0);
        }
    }
    // Clamped after summing, since voices together can pass full scale: 0.8 + 0.7 is cut to 1.0.
    for (int i = 0; i < frames * AudioClip::kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
