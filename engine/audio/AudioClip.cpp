/*
 * Turns WAV files or mono float data into clips at the mixer's rate and channel count. LoadWav
 * checks a file and works out its final length but parks the raw bytes in pending_; the first
 * samples() call runs Convert, which fills samples_ and frees those bytes. FromMono resamples at
 * once, so its clips skip Convert. converted_ tells readers which state a clip is in, and the JSON
 * hooks store a clip as its name.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace engine {

struct AudioClip::FileSamples {
    std::vector<uint8_t> bytes;
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
};

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& assetPath) {
    // Weak entries let a clip die with its last user; the next load then reads the file again.
    // Failed loads store nothing, so they are retried.
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
    if (auto cached = cache[assetPath].lock()) return cached;
    auto path = Assets::Resolve(assetPath);
    if (path.empty() || !Assets::Exists(assetPath)) {
        Log::Error("Audio clip '" + assetPath + "' not found");
        return nullptr;
    }
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &wavFormat, &buffer, &length)) {
        Log::Error("Audio clip '" + assetPath + "' could not be read: " + SDL_GetError());
        return nullptr;
    }
    // Only checks that the conversion exists; it runs on first use.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, kChannels,
                          kSampleRate) < 0) {
        Log::Error("Audio clip '" + assetPath + "' has an unsupported format: " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // Bytes to frames: 176400 bytes of 16-bit stereo are 176400 / 2 / 2 = 44100 frames.
    const uint64_t sourceFrames = length / (SDL_AUDIO_BITSIZE(wavFormat.format) / 8u) / wavFormat.channels;
    if (sourceFrames > static_cast<uint64_t>(kMaxSeconds) * static_cast<uint64_t>(wavFormat.freq)) {
        Log::Error("Audio clip '" + assetPath + "' is longer than " + std::to_string(kMaxSeconds) + " s");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = assetPath;
    // Adding half the rate rounds to the nearest frame: 1000 frames at 44100 Hz become 1088. The
    // 600 s limit keeps the result within int.
    clip->frames_ =
        static_cast<int>((sourceFrames * kSampleRate + static_cast<uint64_t>(wavFormat.freq) / 2) /
                         static_cast<uint64_t>(wavFormat.freq));
    clip->pending_ = std::make_unique<FileSamples>();
    clip->pending_->bytes.assign(buffer, buffer + length);
    clip->pending_->format = wavFormat.format;
    clip->pending_->channels = wavFormat.channels;
    clip->pending_->rate = wavFormat.freq;
    // The flag starts true, which suits clips built with their samples; it is cleared here because
    // this one still has to be converted.
    clip->converted_.store(false, std::memory_order_release);
    SDL_FreeWAV(buffer);
    cache[assetPath] = clip;
    return clip;
}

const std::vector<float>& AudioClip::samples() const {
    if (!converted()) Convert();
    return samples_;
}

void AudioClip::Convert() const {
    std::lock_guard lock(convertMutex_);
    // A second thread may have waited on the lock while the first converted; pending_ is null by
    // then, so it must leave here.
    if (converted()) return;
    std::vector<float> result;
    SDL_AudioCVT cvt;
    const FileSamples& source = *pending_;
    if (SDL_BuildAudioCVT(&cvt, source.format, static_cast<Uint8>(source.channels), source.rate, AUDIO_F32SYS,
                          kChannels, kSampleRate) >= 0) {
        // SDL converts in place, so the buffer needs len_mult times the source size to hold the
        // largest intermediate stage.
        std::vector<Uint8> work(source.bytes.size() * static_cast<size_t>(cvt.len_mult));
        std::copy(source.bytes.begin(), source.bytes.end(), work.begin());
        cvt.buf = work.data();
        cvt.len = static_cast<int>(source.bytes.size());
        if (!cvt.needed || SDL_ConvertAudio(&cvt) == 0) {
            const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
            result.resize(static_cast<size_t>(bytes) / sizeof(float));
            std::memcpy(result.data(), work.data(), result.size() * sizeof(float));
        } else {
            Log::Error("Audio clip '" + name + "' could not be converted: " + SDL_GetError() +
                       "; it plays silent");
        }
    } else {
        Log::Error("Audio clip '" + name + "' could not be converted: " + SDL_GetError() +
                   "; it plays silent");
    }
    // The resampler may end a few frames off the computed length; the length the clip reported stays true.
    result.resize(static_cast<size_t>(frames_) * kChannels, 0.0f);
    samples_ = std::move(result);
    pending_.reset();
    // Stored last: a thread that sees true skips the lock, and the release/acquire pair guarantees
    // it also sees the finished samples_.
    converted_.store(true, std::memory_order_release);
}

// Resamples by linear interpolation and writes each value to both channels. A bad rate gives an
// empty clip rather than null, which the mixer refuses to play.
std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono,
                                               int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (sampleRate <= 0) {
        Log::Error("AudioClip::FromMono: bad sample rate");
        return clip;
    }
    // Source samples per output frame: at 24000 Hz the step is 0.5, so output frame 3 reads
    // position 1.5, halfway between samples 1 and 2.
    double step = static_cast<double>(sampleRate) / kSampleRate;
    auto frames = static_cast<size_t>(mono.size() / step);
    clip->frames_ = static_cast<int>(frames);
    clip->samples_.reserve(frames * kChannels);
    for (size_t i = 0; i < frames; ++i) {
        double at = i * step;
        auto index = static_cast<size_t>(at);
        float t = static_cast<float>(at - index);
        // The last sample has no successor, so it is held instead of reading past the end.
        float a = mono[index], b = index + 1 < mono.size() ? mono[index + 1] : a;
        float v = a + (b - a) * t;
        clip->samples_.push_back(v);
        clip->samples_.push_back(v);
    }
    return clip;
}

}  // namespace engine

namespace nlohmann {

// A null clip becomes JSON null. The name loads back only if it is an asset path, as LoadWav makes
// it.
void adl_serializer<std::shared_ptr<engine::AudioClip>>::to_json(
    json& out, const std::shared_ptr<engine::AudioClip>& clip) {
    out = clip ? json(clip->name) : json();
}

void adl_serializer<std::shared_ptr<engine::AudioClip>>::from_json(const json& in,
                                                                   std::shared_ptr<engine::AudioClip>& clip) {
    clip = in.is_string() ? engine::AudioClip::LoadWav(in.get<std::string>()) : nullptr;
}

}  // namespace nlohmann
