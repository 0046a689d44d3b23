#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Sound data in the mixer's format: interleaved stereo float samples at 48 kHz.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    // Longest clip accepted, in seconds; longer files are refused rather than filling memory.
    static constexpr int kMaxSeconds = 600;

    std::string name;
    std::vector<float> samples;

    int frames() const { return static_cast<int>(samples.size() / kChannels); }
    float length() const { return static_cast<float>(frames()) / kSampleRate; }

    // A WAV file from the assets (any rate, 8/16/32-bit, mono or stereo), cached by path; null (logged) when
    // missing or unreadable.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& assetPath);
    // A clip from mono samples at the given rate.
    static std::shared_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono,
                                               int sampleRate);
};

}  // namespace engine

// Scene files name clips by asset path.
namespace nlohmann {
template <>
struct adl_serializer<std::shared_ptr<engine::AudioClip>> {
    static void to_json(json& out, const std::shared_ptr<engine::AudioClip>& clip);
    static void from_json(const json& in, std::shared_ptr<engine::AudioClip>& clip);
};
}  // namespace nlohmann
