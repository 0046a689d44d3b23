/*
 * Checks which clip each SoundEngine call ends up playing, and when it must play nothing. The
 * fixture builds a scene with one bank per clip kind and names every clip after its bank and
 * index, so a test reads the name from the bank's AudioSource to learn how a call was resolved.
 * Switches, pausing, random order and bad input are then tried against that same scene. The last
 * test leaves the fixture aside and loads the real start scene, to check that its banks have the
 * sizes the enums rely on.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/sound/SoundEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

// Makes a mono clip of constant samples at 8000 Hz; the default 0.2 s gives 1600 samples.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds = 0.2f) {
    auto clip =
        AudioClip::FromMono(name, std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f), 8000);
    return clip;
}

// A sound engine with a bank per kind: music (2 clips, looping), walk (2), player (14), gameplay (2), UI (6).
class SoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Instance().UseNullBackend();
        Scene& scene = loop.scene();
        // Awake is held back until EndDeferAwake, so that the engine and its banks wake with the
        // whole hierarchy, the bank types and the clips already in place.
        scene.BeginDeferAwake();
        GameObject* root = scene.CreateGameObject("SoundEngine");
        root->AddComponent<SoundEngine>();
        const std::pair<ClipType, int> kinds[] = {{ClipType::MUSIC, 2},
                                                  {ClipType::WALK, 2},
                                                  {ClipType::PLAYER, 14},
                                                  {ClipType::GAMEPLAY, 2},
                                                  {ClipType::UI_EFFECT, 6}};
        for (auto [kind, count] : kinds) {
            // The name carries the enum's number, which is why the tests expect Bank0 for music,
            // Bank1 for walk, Bank2 for player, Bank3 for gameplay and Bank4 for UI.
            GameObject* object =
                scene.CreateGameObject("Bank" + std::to_string(static_cast<int>(kind)), &root->transform());
            object->AddComponent<AudioSource>()->loop = kind == ClipType::MUSIC;
            auto* bank = object->AddComponent<SoundBank>();
            bank->type = kind;
            // With random order off, an index maps to one fixed clip, and the tests can predict
            // its name.
            bank->randomClips = false;
            for (int i = 0; i < count; ++i)
                bank->clips.push_back(Clip(object->name() + "/" + std::to_string(i)));
        }
        scene.EndDeferAwake();
        engine = SoundEngine::Instance.get();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // engine.
        ASSERT_NE(engine, nullptr);
    }
    // Dereferences the bank unchecked, so call it only for a kind whose bank is still registered.
    AudioSource* Source(ClipType kind) { return engine->GetBank(kind)->audSource.get(); }
    std::string Playing(ClipType kind) {
        AudioSource* source = Source(kind);
        return source->isPlaying() && source->clip ? source->clip->name : "";
    }

    Loop loop;
    // Borrowed from the scene inside loop; it must not be used after loop is gone.
    SoundEngine* engine = nullptr;
};

}  // namespace

// Mostly the last enum value of a kind is used: JUICER must reach index 13 of 14 and WRONG index 5
// of 6, so a value added or removed before them shows up here.
TEST_F(SoundEngineTest, EnumsIndexTheirBanks) {
    engine->PlayPlayerEffect(PlayerEffect::JUICER);
    EXPECT_EQ(Playing(ClipType::PLAYER), "Bank2/13");
    engine->PlayUIClip(UIClipType::WRONG);
    EXPECT_EQ(Playing(ClipType::UI_EFFECT), "Bank4/5");
    engine->PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    EXPECT_EQ(Playing(ClipType::GAMEPLAY), "Bank3/1");
    engine->PlayMusic(MusicType::LEVEL1);
    EXPECT_EQ(Playing(ClipType::MUSIC), "Bank0/1");
}

TEST_F(SoundEngineTest, EffectsOffPlaysNothingButFootstepsStillAlternate) {
    engine->SetSound(false);
    engine->PlayPlayerEffect(PlayerEffect::SCAN);
    EXPECT_FALSE(Source(ClipType::PLAYER)->isPlaying());
    // Two muted footsteps leave step at 0, a full round of the two walk clips, so the first
    // audible footstep below is Bank1/0.
    engine->PlayWalkEffect();
    engine->PlayWalkEffect();
    EXPECT_EQ(engine->step, 0);
    EXPECT_FALSE(Source(ClipType::WALK)->isPlaying());
    // Music does not follow the effects switch.
    engine->PlayMusic(MusicType::DEFAULT);
    EXPECT_TRUE(engine->HasMusicPlaying());

    engine->SetSound(true);
    engine->PlayWalkEffect();
    EXPECT_EQ(Playing(ClipType::WALK), "Bank1/0");
    engine->PlayWalkEffect();
    EXPECT_EQ(Playing(ClipType::WALK), "Bank1/1");
    engine->PlayWalkEffect();
    EXPECT_EQ(Playing(ClipType::WALK), "Bank1/0");
    // A clip already playing is not stopped by switching effects off.
    engine->SetSound(false);
    EXPECT_TRUE(Source(ClipType::WALK)->isPlaying());
}

TEST_F(SoundEngineTest, MusicSwitchPauseAndResume) {
    engine->SetMusic(false);
    // A track requested while music is off is not remembered: ResumeMusic stays silent, and
    // switching music on starts clip 0 rather than LEVEL1's clip 1.
    engine->PlayMusic(MusicType::LEVEL1);
    EXPECT_TRUE(engine->IsMusicStopped());
    engine->ResumeMusic();
    EXPECT_TRUE(engine->IsMusicStopped());
    engine->SetMusic(true);
    EXPECT_EQ(Playing(ClipType::MUSIC), "Bank0/0");

    // Five steps of 0.02 s put the playhead at 0.1 s, the position expected after resuming.
    loop.Run(5, 0.02f);
    engine->PauseMusic();
    EXPECT_FALSE(engine->HasMusicPlaying());
    loop.Run(20, 0.02f);
    engine->ResumeMusic();
    EXPECT_TRUE(engine->HasMusicPlaying());
    EXPECT_NEAR(Source(ClipType::MUSIC)->time(), 0.1f, 0.005f);  // where it stopped

    // The source is reused between tracks, so PlayMusic has to set the pitch back to 1 or the next
    // track would inherit the 0.5.
    Source(ClipType::MUSIC)->setPitch(0.5f);
    engine->PlayMusic(MusicType::DEFAULT);
    EXPECT_FLOAT_EQ(Source(ClipType::MUSIC)->pitch, 1.0f);
    engine->SwitchMusic();
    EXPECT_FALSE(engine->GetMusic());
    EXPECT_TRUE(engine->IsMusicStopped());
}

TEST_F(SoundEngineTest, RandomBankPlaysEachClipOncePerPassAndReshuffles) {
    SoundBank* bank = engine->GetBank(ClipType::GAMEPLAY);
    bank->clips = {Clip("a"), Clip("b"), Clip("c")};
    bank->randomClips = true;
    bool reshuffled = false;
    // One reshuffle may repeat the previous order by chance (1 in 6 for three clips), so a
    // difference is required only once over 20 fixed seeds.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        // Run again after the clips are replaced and the seed is set, so each round starts a new
        // pass over the three clips.
        bank->init();
        std::vector<std::string> played;
        for (int i = 0; i < 6; ++i) {
            // Index -1 leaves the choice to the bank; other negative values, such as the -2 used
            // in the next test, are errors.
            engine->PlayClip(ClipType::GAMEPLAY, -1);
            played.push_back(Playing(ClipType::GAMEPLAY));
        }
        // Three draws that form a set of three names cannot contain a repeat.
        EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 3),
                  (std::set<std::string>{"a", "b", "c"}));
        EXPECT_EQ(std::set<std::string>(played.begin() + 3, played.end()),
                  (std::set<std::string>{"a", "b", "c"}));
        reshuffled = reshuffled || !std::equal(played.begin(), played.begin() + 3, played.begin() + 3);
    }
    EXPECT_TRUE(reshuffled);
}

TEST_F(SoundEngineTest, BadBanksIndicesAndEmptyBanksPlayNothing) {
    LogCapture log;
    // 6 is one past the last UI clip. This call and the -2 below each log one error, hence the
    // count of 2.
    engine->PlayUIClip(static_cast<UIClipType>(6));
    engine->PlayClip(ClipType::PLAYER, -2);
    EXPECT_FALSE(Source(ClipType::UI_EFFECT)->isPlaying());
    EXPECT_FALSE(Source(ClipType::PLAYER)->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error, "no clip at index"), 2);

    // With the bank unregistered, playing and stopping must both report it instead of failing on a
    // missing entry, which makes two errors.
    engine->soundBanksDict.erase(ClipType::GAMEPLAY);
    engine->PlayGameEffect(GameplayEffect::PUT_ON_CHECKOUT);
    engine->StopClip(ClipType::GAMEPLAY);
    EXPECT_EQ(log.Count(LogLevel::Error, "no bank"), 2);

    SoundBank* walk = engine->GetBank(ClipType::WALK);
    walk->clips.clear();
    walk->init();
    engine->PlayClip(ClipType::WALK, -1);
    EXPECT_FALSE(Source(ClipType::WALK)->isPlaying());
}

TEST(SoundEngineScene, StartSceneBanksCoverEveryEnumValue) {
    AudioMixer::Instance().UseNullBackend();
    Loop loop;
    // Created before the load so that the final error count covers loading as well as the 30
    // frames.
    LogCapture log;
    ASSERT_TRUE(SceneFile::Load(loop.scene(), "scenes/Store.json"));
    SoundEngine* engine = SoundEngine::Instance.get();
    ASSERT_NE(engine, nullptr);
    // Each size is one more than the highest index its enum uses, for example 14 player clips for
    // JUICER at 13.
    const std::pair<ClipType, size_t> sizes[] = {{ClipType::MUSIC, 2},
                                                 {ClipType::WALK, 2},
                                                 {ClipType::PLAYER, 14},
                                                 {ClipType::GAMEPLAY, 2},
                                                 {ClipType::UI_EFFECT, 6}};
    for (auto [kind, size] : sizes) {
        SoundBank* bank = engine->GetBank(kind);
        ASSERT_NE(bank, nullptr);
        ASSERT_EQ(bank->clips.size(), size);
        for (const auto& clip : bank->clips) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length(), 0.02f) << clip->name;
        }
    }
    // A start without a sound device converts none of the sounds, even the music that starts playing.
    loop.Run(30, 1.0f / 60.0f);
    for (auto [kind, size] : sizes) {
        for (const auto& clip : engine->GetBank(kind)->clips) EXPECT_FALSE(clip->converted()) << clip->name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The calm music loop is long enough to loop unobtrusively.
    EXPECT_GT(engine->GetBank(ClipType::MUSIC)->clips[0]->length(), 10.0f);
}
