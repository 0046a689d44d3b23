/*
 * Checks when an AudioSource counts as playing and how the mixer adds voices together. The source
 * tests step a Loop by fixed frame times on the null backend, so playback follows game time and
 * not the wall clock. The mixer test calls Mix itself and reads the output buffer.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Tone(float seconds) {
    std::vector<float> mono(static_cast<size_t>(seconds * 8000), 0.5f);
    return AudioClip::FromMono("tone", mono, 8000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Instance().UseNullBackend();
        // The component belongs to the scene's object, so the fixture keeps a plain pointer and
        // does not delete it.
        source = loop.scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
        source->clip = Tone(0.5f);
    }
    Loop loop;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipLengthScaledByPitch) {
    EXPECT_NEAR(source->clip->length(), 0.5f, 1e-3f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    loop.Run(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 0.01f);
    // Six more frames bring the total to 0.52 s, past the 0.5 s clip.
    loop.Run(6, 0.02f);
    EXPECT_FALSE(source->isPlaying());

    source->setPitch(2.0f);
    source->Play();
    loop.Run(13, 0.02f);  // 0.26 s at double speed is past the end
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseResumesWhereItStoppedAndPlayRestarts) {
    source->Play();
    loop.Run(10, 0.02f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // One second, twice the clip's length, so playback would have ended if the pause counted.
    loop.Run(50, 0.02f);  // paused time does not count
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 0.01f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0f, 1e-4f);
    source->UnPause();  // not paused: nothing happens
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopOneShotsStopAndDisable) {
    source->setLoop(true);
    source->Play();
    // Two seconds, four times the clip's length.
    loop.Run(100, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(Tone(0.1f));
    EXPECT_TRUE(source->isPlaying());
    // 0.12 s outlasts the 0.1 s one-shot, which ends although loop is still on for the source.
    loop.Run(6, 0.02f);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    LogCapture log;
    source->gameObject()->SetActive(true);
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, "no clip"), 1);
}

TEST(AudioMixer, MixesVoicesAtVolumeAndClamps) {
    auto& mixer = AudioMixer::Instance();
    mixer.UseNullBackend();
    auto clip = Tone(0.01f);
    auto a = mixer.Play(clip, 0.5f, 1.0f, false);
    auto b = mixer.Play(clip, 1.0f, 1.0f, false);
    auto c = mixer.Play(clip, 1.0f, 1.0f, false);
    // Interleaved stereo for 16 frames. Both mixes together take 32 frames, far less than the 0.01
    // s clip, so no voice ends by itself between them.
    std::vector<float> out(2 * 16);
    mixer.Mix(out.data(), 16);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 0.25 + 0.5 + 0.5 clamped
    mixer.Stop(b);
    mixer.Stop(c);
    mixer.Mix(out.data(), 16);
    EXPECT_FLOAT_EQ(out[1], 0.25f);
    // The mixer is one shared instance, so a voice left playing could be heard in another test's
    // mix.
    mixer.Stop(a);
    EXPECT_EQ(mixer.Play(nullptr, 1, 1, false), 0u);
}
