#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& assetPath) {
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
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, kChannels,
                          kSampleRate) < 0) {
        Log::Error("Audio clip '" + assetPath + "' has an unsupported format: " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    double seconds = static_cast<double>(length) / (SDL_AUDIO_BITSIZE(wavFormat.format) / 8) /
                     wavFormat.channels / wavFormat.freq;
    if (seconds > kMaxSeconds) {
        Log::Error("Audio clip '" + assetPath + "' is longer than " + std::to_string(kMaxSeconds) + " s");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::copy(buffer, buffer + length, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("Audio clip '" + assetPath + "' could not be converted: " + SDL_GetError());
        return nullptr;
    }
    int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    auto clip = std::make_shared<AudioClip>();
    clip->name = assetPath;
    clip->samples.resize(static_cast<size_t>(bytes) / sizeof(float));
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
    cache[assetPath] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono,
                                               int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (sampleRate <= 0) {
        Log::Error("AudioClip::FromMono: bad sample rate");
        return clip;
    }
    double step = static_cast<double>(sampleRate) / kSampleRate;
    auto frames = static_cast<size_t>(mono.size() / step);
    clip->samples.reserve(frames * kChannels);
    for (size_t i = 0; i < frames; ++i) {
        double at = i * step;
        auto index = static_cast<size_t>(at);
        float t = static_cast<float>(at - index);
        float a = mono[index], b = index + 1 < mono.size() ? mono[index + 1] : a;
        float v = a + (b - a) * t;
        clip->samples.push_back(v);
        clip->samples.push_back(v);
    }
    return clip;
}

}  // namespace engine

namespace nlohmann {

void adl_serializer<std::shared_ptr<engine::AudioClip>>::to_json(
    json& out, const std::shared_ptr<engine::AudioClip>& clip) {
    out = clip ? json(clip->name) : json();
}

void adl_serializer<std::shared_ptr<engine::AudioClip>>::from_json(const json& in,
                                                                   std::shared_ptr<engine::AudioClip>& clip) {
    clip = in.is_string() ? engine::AudioClip::LoadWav(in.get<std::string>()) : nullptr;
}

}  // namespace nlohmann
