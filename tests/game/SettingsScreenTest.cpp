/*
 * Checks the settings screen in the real start scene, from the save file to the toggles, sound,
 * input and quality level, and back to the file. Seed writes the file, Start replaces the running
 * game with a fresh one that reads it, and Find and Tap work the controls. A change acts on the
 * running game at once but reaches the file only through the confirm button, so tests call Start a
 * second time to see what was stored.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../support/TestDataFolder.h"
#include "GameFixture.h"
#include "core/quality/QualityManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/SettingsScreen.h"
#include "world/player/PlayerInputSystem.h"

using namespace engine;

namespace {
// What the settings record holds in a save.
struct StoredSettings {
    // The test cases fill these fields by position, so their order matters: {true, false, false,
    // false, 1.5f} is music off with a sensitivity of 1.5.
    bool musicOff = false;
    bool sfxOff = false;
    bool doubleJoystick = false;
    bool lowerResolution = false;
    float sensitivity = 1.0f;
};

// The start scene on a data folder of its own, started from a seeded save; taps go through the event system.
class SettingsScreenTest : public ::testing::Test {
protected:
    // Makes no loop, because each test first decides what the save holds and then calls Start.
    void SetUp() override {
        folder = MakeTestDataFolder();
        GameTest::ClearStaticEvents();
        QualitySettings::Reset();
        previousScreen = ui::Canvas::ScreenSize();
        // A fixed size keeps the layout the same on every machine, and Tap computes its points
        // from that layout. The earlier size is put back in TearDown.
        ui::Canvas::SetScreenSize({1920, 1080});
    }
    void TearDown() override {
        // The loop goes first, so that the scene is gone before the events, quality settings and
        // folder it works with are reset or removed.
        loop.reset();
        QualitySettings::Reset();
        ui::Canvas::SetScreenSize(previousScreen);
        GameTest::ClearStaticEvents();
        RemoveTestDataFolder(folder);
    }

    // Writes slot 0, the only slot: a new game with the given runs and settings.
    void Seed(int gameRuns, const StoredSettings& s) {
        // Clears what an earlier start or case left behind, so that the next load can only find
        // the file written below.
        for (const char* slot : DataSaver::saveNames) std::filesystem::remove(folder / slot);
        Database db;
        NewGame::Fill(db);
        db.SetValue<int>("PlayerData", "Player", "GameRuns", gameRuns);
        // The record is filled in through this handle, which has to happen before the database is
        // turned into text.
        auto settings = db.GetOrAdd<SettingsRecord>("PlayerData", "Player", "Settings");
        settings->MusicOff = s.musicOff;
        settings->SfxOff = s.sfxOff;
        settings->DoubleJoystick = s.doubleJoystick;
        settings->LowerResolution = s.lowerResolution;
        settings->RotationSensitivity = s.sensitivity;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Start reads it.
        std::ofstream(folder / DataSaver::saveNames[0], std::ios::binary) << db.ToText();
    }
    // Acts as a restart of the game. The old loop is destroyed before the static events are
    // cleared and the new loop is made, so no handler of the old scene reaches into the new one. A
    // failed assertion here leaves only this helper, and the calling test goes on.
    void Start() {
        loop.reset();
        GameTest::ClearStaticEvents();
        loop = std::make_unique<Loop>();
        ASSERT_TRUE(SceneFile::Load(loop->scene(), "scenes/Store.json"));
        Frames(30);
        settings = loop->scene().FindObjectOfType<SettingsScreen>(true);
        ASSERT_NE(settings, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Step(1.0f / 60.0f);
    }
    // Returns the first match by name, within the descendants of under if one is given and in the
    // whole scene otherwise. When nothing matches it records a test failure and returns null,
    // which Tap then refuses.
    GameObject* Find(const std::string& name, GameObject* under = nullptr) {
        for (ui::RectTransform* r : loop->scene().FindObjectsOfType<ui::RectTransform>(true))
            if (r->gameObject()->name() == name && (!under || r->transform().IsChildOf(&under->transform())))
                return r->gameObject();
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // A press and release at a point of the object (0..1 across its rectangle), then a few frames.
    void Tap(GameObject* target, glm::vec2 at = {0.5f, 0.5f}) {
        ASSERT_NE(target, nullptr);
        const ui::Rect r = target->GetComponent<ui::RectTransform>()->ScreenRect();
        // Maps at onto the rectangle: 0.5, 0.5 is the centre, and an x of 0.75 lies three quarters
        // of the way from left to right.
        const glm::vec2 point = r.min() + (r.max() - r.min()) * at;
        auto& events = loop->scene().System<ui::EventSystem>();
        // The pointer stays down for three frames so that the event system sees a press before the
        // release. The frames after the release leave time for the click to take effect.
        for (int i = 0; i < 3; ++i) {
            events.SetPointer(0, point, true);
            Frames(1);
        }
        events.SetPointer(0, point, false);
        Frames(12);
    }
    void OpenSettings() {
        Tap(Find("SettingsButton"));
        ASSERT_TRUE(settings->IsVisible());
    }
    DataSaver& Saver() { return *DataSaver::Instance.get(); }

    std::filesystem::path folder;
    glm::vec2 previousScreen{0, 0};
    std::unique_ptr<Loop> loop;
    // Points into the scene of the current loop, so it is valid only until the next Start, which
    // looks it up again.
    SettingsScreen* settings = nullptr;
};

TEST_F(SettingsScreenTest, FirstRunForcesLowerResolutionAndTheNextRunKeepsTheChoice) {
    {
        // Has to exist before Start, because the message is logged while the scene loads. Nothing
        // was seeded, so the game begins with no save and counts this as its first run.
        LogCapture log;
        Start();
        EXPECT_EQ(log.Count(LogLevel::Info, "Forcing Android lower resolution, can be changed in settings"),
                  1);
    }
    EXPECT_TRUE(settings->dataLoaded);
    EXPECT_TRUE(settings->LoweRes->isOn());
    EXPECT_TRUE(Saver().HasLowerResolution());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);

    // A returning player who switched it off keeps it off.
    Seed(1, StoredSettings{});
    // A capture of its own, so that the message of the first run cannot be found in it.
    LogCapture log;
    Start();
    EXPECT_FALSE(log.Contains("Forcing Android lower resolution"));
    EXPECT_FALSE(settings->LoweRes->isOn());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualityManager::Instance->DefaultQualityIndex);
}

TEST_F(SettingsScreenTest, StoredSettingsAreAppliedAtLoad) {
    struct Case {
        const char* name;
        StoredSettings stored;
        // Differs from the stored value only below the floor of 0.3: a stored 0.2 is applied as
        // 1.0, not raised to 0.3, while 0.3 itself is kept.
        float appliedSensitivity;
        int qualityLevel;
    };
    const Case cases[] = {
        {"defaults", {}, 1.0f, 1},
        {"everything switched", {true, true, true, true, 2.0f}, 2.0f, 0},
        {"music off only", {true, false, false, false, 1.5f}, 1.5f, 1},
        {"sensitivity below the floor", {false, false, false, false, 0.2f}, 1.0f, 1},
        {"sensitivity at the floor", {false, true, false, false, 0.3f}, 0.3f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a new file and restarts, so nothing carries over from the case before.
        // One earlier run is recorded, which keeps the lower resolution from being forced.
        Seed(1, c.stored);
        Start();
        SoundEngine* sound = SoundEngine::Instance.get();
        PlayerInputSystem* input = PlayerInputSystem::Instance.get();
        ASSERT_TRUE(sound && input);
        EXPECT_EQ(settings->MusicToggle->isOn(), !c.stored.musicOff);
        EXPECT_EQ(settings->SfxToggle->isOn(), !c.stored.sfxOff);
        EXPECT_EQ(settings->DualJoystickToggle->isOn(), c.stored.doubleJoystick);
        EXPECT_EQ(settings->LoweRes->isOn(), c.stored.lowerResolution);
        EXPECT_EQ(sound->playingMusic, !c.stored.musicOff);
        EXPECT_EQ(sound->HasMusicPlaying(), !c.stored.musicOff);
        EXPECT_EQ(sound->playingSound, !c.stored.sfxOff);
        // Two joysticks off selects the drag area for looking.
        EXPECT_EQ(input->IsAlternativeRotationControllerEnabled(), !c.stored.doubleJoystick);
        EXPECT_FLOAT_EQ(settings->SensitivitySlider->value(), c.appliedSensitivity);
        EXPECT_FLOAT_EQ(input->InnerRotationFactor(), c.appliedSensitivity);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.qualityLevel);
    }
}

TEST_F(SettingsScreenTest, EverySettingChangedOnScreenIsStoredAndAppliedAfterAReload) {
    Seed(1, StoredSettings{});
    Start();
    OpenSettings();
    GameObject* card = Find("Card", settings->gameObject());
    // The row is looked up first and the toggle inside it second, because the rows use the same
    // child name and a search over the whole card would not tell them apart.
    Tap(Find("Toggle", Find("Music", card)));
    EXPECT_FALSE(SoundEngine::Instance->HasMusicPlaying()) << "the music stops at once";
    Tap(Find("Toggle", Find("Sound", card)));
    Tap(Find("Toggle", Find("DualJoystick", card)));
    Tap(Find("Toggle", Find("LowerResolution", card)));
    // The quality level already follows the toggle, before anything is confirmed.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    Tap(Find("Slider", Find("Sensitivity", card)), {0.75f, 0.5f});
    const float chosen = settings->SensitivitySlider->value();
    // The slider runs from 0.3 to 3.0, so a tap at 0.75 should give about 0.3 + 2.025 = 2.325. The
    // tolerance allows for the tap not landing exactly there, and the later checks compare with
    // the value really chosen.
    EXPECT_NEAR(chosen, 0.3f + 0.75f * 2.7f, 0.05f);
    EXPECT_FLOAT_EQ(PlayerInputSystem::Instance->InnerRotationFactor(), chosen);
    EXPECT_TRUE(PlayerInputSystem::Instance->IsAlternativeRotationControllerEnabled() == false);

    // Not written yet: a restart now would lose the choices; the confirm writes them.
    Tap(Find("ConfirmButton", card));
    Frames(20);
    EXPECT_FALSE(settings->IsVisible());

    // Restarts without seeding, so the values checked below can only come from what the confirm
    // button wrote.
    Start();
    EXPECT_FALSE(settings->MusicToggle->isOn());
    EXPECT_FALSE(SoundEngine::Instance->playingMusic);
    EXPECT_FALSE(SoundEngine::Instance->HasMusicPlaying());
    EXPECT_FALSE(settings->SfxToggle->isOn());
    EXPECT_FALSE(SoundEngine::Instance->playingSound);
    EXPECT_TRUE(settings->DualJoystickToggle->isOn());
    EXPECT_FALSE(PlayerInputSystem::Instance->IsAlternativeRotationControllerEnabled());
    EXPECT_TRUE(settings->LoweRes->isOn());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FLOAT_EQ(settings->SensitivitySlider->value(), chosen);
    EXPECT_FLOAT_EQ(PlayerInputSystem::Instance->InnerRotationFactor(), chosen);
}

TEST_F(SettingsScreenTest, AChangeWithoutConfirmIsLostOnRestart) {
    Seed(1, StoredSettings{});
    Start();
    OpenSettings();
    Tap(Find("Toggle", Find("Music", Find("Card", settings->gameObject()))));
    // The save data in memory already holds the change. Only the file does not, and the restart
    // below reads the file.
    EXPECT_TRUE(Saver().HasMusicOff());
    Start();
    EXPECT_TRUE(settings->MusicToggle->isOn());
    EXPECT_TRUE(SoundEngine::Instance->HasMusicPlaying());
}

TEST_F(SettingsScreenTest, TheHiddenControlRaisesTheStoreLevelEveryFifthTap) {
    Seed(1, StoredSettings{});
    Start();
    OpenSettings();
    GameObject* hack = Find("LevelControl", settings->gameObject());
    const int level = Saver().GetStoreLevel();
    // The taps add up over the steps to 4, 5, 9 and 10, so the level rises at the fifth and the
    // tenth tap and not in between.
    const struct {
        int taps;
        int levelsUp;
    } steps[] = {{4, 0}, {1, 1}, {4, 1}, {1, 2}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.taps; ++i) Tap(hack);
        EXPECT_EQ(Saver().GetStoreLevel(), level + step.levelsUp) << "after " << settings->taps << " taps";
    }
}

TEST_F(SettingsScreenTest, QualityLevelFollowsLowerResolution) {
    Seed(1, StoredSettings{});
    Start();
    QualityManager* quality = QualityManager::Instance.get();
    ASSERT_NE(quality, nullptr);
    // Lower resolution gives level 0 whatever the default index is, and switching it off gives the
    // default index.
    const struct {
        int defaultIndex;
        bool lower;
        int level;
    } cases[] = {{1, true, 0}, {1, false, 1}, {2, false, 2}, {2, true, 0}};
    for (const auto& c : cases) {
        quality->DefaultQualityIndex = c.defaultIndex;
        quality->SetLowerResolution(c.lower);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
    }
    // Level 0 draws below the window's resolution, the default level at it.
    quality->DefaultQualityIndex = 1;
    quality->SetLowerResolution(true);
    EXPECT_LT(QualitySettings::current().renderScale, 1.0f);
    quality->SetLowerResolution(false);
    EXPECT_FLOAT_EQ(QualitySettings::current().renderScale, 1.0f);
}

TEST_F(SettingsScreenTest, ADestroyedScreenNoLongerHearsLoads) {
    Seed(1, StoredSettings{});
    Start();
    Destroy(settings->gameObject());
    // Lets the destruction take place before the load below raises its events.
    Frames(1);
    Saver().LoadData(false);  // would reach the freed screen if it still listened
    Frames(2);
    // There is no value to compare: the test passes by getting here without a crash.
    SUCCEED();
}
}  // namespace
