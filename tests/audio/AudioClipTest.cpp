/*
 * Checks that a WAV clip is measured when loaded but converted only when its samples are needed.
 * The tests write small files of a constant level into a temporary asset root, load them by name,
 * and compare length, level and conversion state. Because the level is constant, the expected
 * sample value is known whatever the rate or format of the file. Playing, reading the samples and
 * mixing are tried in that order of need, as the first must leave the clip unconverted and the
 * others must convert it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

using namespace engine;

namespace {

// A WAV file of a constant level: PCM 8/16-bit or 32-bit float, any rate and channel count.
void WriteConstantWav(const std::filesystem::path& file, int bits, int channels, int rate, int frames,
                      float level) {
    // WAV format tag 3 is IEEE float and 1 is integer PCM.
    const uint16_t format = bits == 32 ? 3 : 1;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bits / 8);
    std::vector<uint8_t> data;
    for (int i = 0; i < frames * channels; ++i) {
        if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, unlike the signed 16-bit ones:
            // level 0.5 gives 191.5, stored as 191, which is why the level is later compared with
            // a tolerance.
            data.push_back(static_cast<uint8_t>(128 + level * 127));
        } else if (bits == 16) {
            const auto value = static_cast<int16_t>(level * 32767);
            data.push_back(static_cast<uint8_t>(value & 0xff));
            data.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
        } else {
            uint8_t bytes[4];
            std::memcpy(bytes, &level, 4);
            data.insert(data.end(), bytes, bytes + 4);
        }
    }
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in the host's order, so the header is valid only on a little-endian
    // machine, as WAV fields are little-endian.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte tag and size field: the header is 44 bytes, so 36 of
    // them count, plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(format);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

class AudioClipTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running at the same time apart. The
    // asset root is global, so the old one is kept for TearDown to put back. The null backend
    // spares the tests an audio device.
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("grocella-clip-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        previousRoot = Assets::Root();
        Assets::SetRoot(folder);
        AudioMixer::Instance().UseNullBackend();
    }
    void TearDown() override {
        Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::filesystem::path previousRoot;
};

}  // namespace

// Loading reads the length from the file and converts nothing; the first request for the samples converts
// them to exactly that many stereo frames at the mixer's rate, at the file's level.
TEST_F(AudioClipTest, ConvertsOnFirstUseToTheLengthItReported) {
    struct Case {
        int bits, channels, rate, frames;
        int expectedFrames;
    };
    // The expected length is frames * 48000 / rate, without the fraction: 11025 * 48000 / 22050 =
    // 24000, and 1103 * 48000 / 11025 = 4802.18, so 4802. The channel count does not change it.
    const Case cases[] = {
        {16, 1, 22050, 11025, 24000},  // the game's own sounds: half a second
        {8, 1, 11025, 1103, 4802},
        {16, 2, 44100, 4410, 4800},
        {32, 2, 48000, 960, 960},  // already the mixer's format
    };
    for (const Case& c : cases) {
        const std::string name = "clip" + std::to_string(c.bits) + "_" + std::to_string(c.channels) + "_" +
                                 std::to_string(c.rate) + ".wav";
        WriteConstantWav(folder / name, c.bits, c.channels, c.rate, c.frames, 0.5f);
        auto clip = AudioClip::LoadWav(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->frames(), c.expectedFrames) << name;
        EXPECT_FALSE(clip->converted()) << name;
        // Playing on the null backend (a headless run) advances the voice without the samples.
        auto voice = AudioMixer::Instance().Play(clip, 1, 1, false);
        EXPECT_NE(voice, 0u) << name;
        EXPECT_FALSE(clip->converted()) << name;
        AudioMixer::Instance().Stop(voice);

        const auto& samples = clip->samples();
        EXPECT_TRUE(clip->converted()) << name;
        ASSERT_EQ(samples.size(), static_cast<size_t>(c.expectedFrames) * AudioClip::kChannels) << name;
        // Clearing the lowest bit lands on the left sample of a frame, so middle + 1 is the right
        // sample of the same frame. With an odd number of frames, half the size would be odd and
        // point at a right sample.
        const size_t middle = samples.size() / 2 & ~size_t{1};
        EXPECT_NEAR(samples[middle], 0.5f, 0.01f) << name;
        EXPECT_FLOAT_EQ(samples[middle], samples[middle + 1]) << name;
        EXPECT_EQ(&clip->samples(), &samples) << name;  // converted once
    }
}

// The mixer's callback asks for the samples itself, so a clip played before any conversion is heard.
TEST_F(AudioClipTest, MixingConvertsAClipNotYetConverted) {
    WriteConstantWav(folder / "level.wav", 16, 1, 22050, 2205, 0.25f);
    auto clip = AudioClip::LoadWav("level.wav");
    ASSERT_TRUE(clip);
    auto& mixer = AudioMixer::Instance();
    auto voice = mixer.Play(clip, 1, 1, false);
    std::vector<float> out(2 * 64);
    // Called directly in place of an audio device. The 64 stereo frames fill 128 floats, and
    // out[100] is the left sample of frame 50, well inside the clip's 0.1 s.
    mixer.Mix(out.data(), 64);
    EXPECT_TRUE(clip->converted());
    EXPECT_NEAR(out[100], 0.25f, 0.01f);
    mixer.Stop(voice);
}

TEST_F(AudioClipTest, UnreadableFilesAreRefusedWhenLoaded) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. It has the RIFF and WAVE tags but no valid chunks after them.
    std::ofstream(folder / "broken.wav") << "RIFF....WAVEjunk";
    LogCapture log;
    EXPECT_FALSE(AudioClip::LoadWav("broken.wav"));
    EXPECT_FALSE(AudioClip::LoadWav("missing.wav"));
    EXPECT_EQ(log.Count(LogLevel::Error, "broken.wav"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "missing.wav"), 1);
}
