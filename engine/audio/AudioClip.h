#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Sound data in the mixer's format: interleaved stereo float samples at 48 kHz. A clip read from a WAV file
// keeps the file's samples and converts them the first time they are asked for (the mixer asks when it plays
// the clip on a device), so loading a scene, and every run without sound, converts nothing.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    // Longest clip accepted, in seconds; longer files are refused rather than filling memory.
    static constexpr int kMaxSeconds = 600;

    AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;

    // Length in the mixer's frames, known without converting.
    int frames() const { return frames_; }
    float length() const { return static_cast<float>(frames()) / kSampleRate; }
    // frames() x kChannels samples; converts the file's data on the first call (safe from any thread).
    const std::vector<float>& samples() const;
    bool converted() const { return converted_.load(std::memory_order_acquire); }

    // A WAV file from the assets (any rate, 8/16/32-bit, mono or stereo), cached by path; null (logged) when
    // missing, unreadable or in a format that cannot be converted.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& assetPath);
    // A clip from mono samples at the given rate.
    static std::shared_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono,
                                               int sampleRate);

private:
    struct FileSamples;  // the file's samples and format, waiting for conversion

    void Convert() const;

    int frames_ = 0;
    mutable std::mutex convertMutex_;
    mutable std::atomic<bool> converted_{true};
    mutable std::unique_ptr<FileSamples> pending_;
    mutable std::vector<float> samples_;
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
