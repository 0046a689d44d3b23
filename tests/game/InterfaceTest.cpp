/*
 * Plays the start scene through its interface: the tests load the scene, tap buttons through the
 * event system and read back the texts, rectangles and screens a player would see. Start sets the
 * window size and the save, then loads the scene and lets it run until the main interface manager
 * can be fetched; the helpers for finding and tapping objects work after that. Screen size, static
 * events and the data folder are shared by the whole process, so the fixture sets them up and puts
 * them back around each run. Time moves only when frames are stepped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "../support/TestDataFolder.h"
#include "GameFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// The start scene on a data folder of its own (a new game, or a returning player), at a window size.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTestDataFolder();
        GameTest::ClearStaticEvents();
        // The window size is shared by all canvases and outlives the loop, so the old value is
        // kept for TearDown.
        previousScreen = ui::Canvas::ScreenSize();
    }
    void TearDown() override {
        // The loop goes first, so the scene is destroyed before its events are cleared and its
        // data folder is removed.
        loop.reset();
        ui::Canvas::SetScreenSize(previousScreen);
        GameTest::ClearStaticEvents();
        RemoveTestDataFolder(folder);
    }

    // The window size and the save file are in place before the scene loads. With returning false
    // the folder stays empty and a new game begins.
    void Start(glm::vec2 screen, bool returning) {
        ui::Canvas::SetScreenSize(screen);
        if (returning) {
            Database db;
            NewGame::Fill(db);
            // One finished run is enough to count as a returning player, so the welcome screen
            // does not come up.
            db.SetValue<int>("PlayerData", "Player", "GameRuns", 1);
            // Written to the first save slot. The stream is a temporary, so the file is flushed
            // and closed by the end of this statement, before the scene can read it.
            std::ofstream(folder / DataSaver::saveNames[0], std::ios::binary) << db.ToText();
        }
        loop = std::make_unique<Loop>();
        ASSERT_TRUE(SceneFile::Load(loop->scene(), "scenes/Store.json"));
        // Half a second of game time for the scene to come up; the managers are looked up after
        // it.
        Frames(30);
        hub = GameManager::Instance ? GameManager::Instance->MainUIManager() : nullptr;
        ASSERT_NE(hub, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Step(1.0f / 60.0f);
    }
    GameObject* Find(const std::string& name) {
        // The first match wins, so this suits names that are unique in the scene. Names such as
        // Panel and Content are searched for together with the name of their parent instead.
        for (ui::RectTransform* r : loop->scene().FindObjectsOfType<ui::RectTransform>(true))
            if (r->gameObject()->name() == name) return r->gameObject();
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    ui::Rect ScreenRect(const std::string& name) {
        return Find(name)->GetComponent<ui::RectTransform>()->ScreenRect();
    }
    // A tap at the middle of the object, held for a few frames, then the frames of the button's animation.
    void Tap(GameObject* target) {
        // The point is taken once, before the press, so the press and the release land on the same
        // spot even if the button's animation changes its rectangle.
        const glm::vec2 at = target->GetComponent<ui::RectTransform>()->ScreenRect().center();
        auto& events = loop->scene().System<ui::EventSystem>();
        for (int i = 0; i < 3; ++i) {
            events.SetPointer(0, at, true);
            Frames(1);
        }
        events.SetPointer(0, at, false);
        // Twelve frames are 0.2 s of game time.
        Frames(12);
    }

    std::filesystem::path folder;
    glm::vec2 previousScreen{0, 0};
    std::unique_ptr<Loop> loop;
    // Belongs to the scene, so it is valid only while the loop lives.
    MainUIManager* hub = nullptr;
};

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 10
// and one starting at 10 fail 10 < 10.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}
}  // namespace

// At both window sizes every HUD widget (the tutorial's step panel among them) lies inside the window, clear
// of the others, of the joystick corner and of the aim in the middle, and every text is at least 20 pixels
// high.
TEST_F(InterfaceTest, HudScalesWithTheWindowWithoutOverlaps) {
    for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)));
        // Each size gets a fresh game, with the folder and loop of the previous one gone.
        TearDown();
        SetUp();
        // Created before Start so that errors logged while the scene loads are captured as well.
        LogCapture log;
        Start(screen, true);
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << "the interface template loads cleanly";
        // The end-day button and the hint are not shown at this point by themselves; both are
        // switched on so that the HUD is measured at its fullest.
        hub->ShowEndDayButton(true);
        hub->ShowInteractionInfo("info", true);
        Frames(1);
        // The layout is drawn for a height of 1080: the scale is 1 there and about 0.667 at 720,
        // where the joystick corner of 440 by 360 becomes about 293 by 240 pixels.
        const float scale = screen.y / 1080.0f;
        const ui::Rect joystick{{0, 0}, {440 * scale, 360 * scale}};
        // The long click brings up the ring around the aim, and the frame after it lets the layout
        // settle before the ring is measured.
        hub->StartLongClick();
        Frames(1);
        const ui::Rect aim = ScreenRect("HoldRing");
        const char* widgets[] = {"Counters",       "StoreLevel",    "Calendar",
                                 "SettingsButton", "CallsToAction", "ActionContainer",
                                 "EndDayButton",   "NoticePanel",   "InteractionHint"};
        std::map<std::string, ui::Rect> rects;
        for (const char* name : widgets) rects[name] = ScreenRect(name);
        // The next-delivery strip shows while an order is pending, beside everything above.
        for (ui::RectTransform* r : loop->scene().FindObjectsOfType<ui::RectTransform>(true))
            if (r->gameObject()->name() == "Panel" && r->transform().parent() &&
                r->transform().parent()->gameObject()->name() == "DeliveryScreen")
                rects["NextDelivery"] = r->ScreenRect();
        // Without this count a panel that was not found would simply be left out of the overlap
        // checks below.
        EXPECT_EQ(rects.count("NextDelivery"), 1u);
        // So does the tutorial's step panel while a step is shown.
        for (ui::RectTransform* r : loop->scene().FindObjectsOfType<ui::RectTransform>(true))
            if (r->gameObject()->name() == "Content" && r->transform().parent() &&
                r->transform().parent()->gameObject()->name() == "TutorialScreen")
                rects["TutorialPanel"] = r->ScreenRect();
        EXPECT_EQ(rects.count("TutorialPanel"), 1u);
        for (const auto& [name, r] : rects) {
            SCOPED_TRACE(name);
            EXPECT_GE(r.min().x, 0);
            EXPECT_GE(r.min().y, 0);
            // Half a pixel is allowed for rounding in the scaled layout.
            EXPECT_LE(r.max().x, screen.x + 0.5f);
            EXPECT_LE(r.max().y, screen.y + 0.5f);
            EXPECT_FALSE(Overlap(r, joystick)) << "in the joystick corner";
            EXPECT_FALSE(Overlap(r, aim)) << "over the aim";
            for (const auto& [other, o] : rects) {
                if (other != name) {
                    EXPECT_FALSE(Overlap(r, o)) << "overlaps " << other;
                }
            }
        }
        // Font sizes are in canvas units: 20 pixels need a size of 30 in the smaller window, since
        // 30 * 0.667 = 20, and a size of 20 in the larger.
        const float canvasScale = loop->scene().FindObjectOfType<ui::Canvas>()->scaleFactor();
        EXPECT_NEAR(canvasScale, scale, 1e-3f);
        for (ui::Text* text : loop->scene().FindObjectsOfType<ui::Text>(true))
            EXPECT_GE(text->fontSize * canvasScale, 20.0f) << text->gameObject()->name();
    }
}

// A new game: the welcome screen's button starts the game; at night the end-day button ends the day.
TEST_F(InterfaceTest, WelcomeAndEndOfTheDayThroughTheButtons) {
    Start({1280, 720}, false);
    ASSERT_EQ(hub->CurrentScreen.get(), hub->WelcomeScreen.get());
    Frames(20);
    Tap(Find("StartButton"));
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get());
    Frames(20);
    EXPECT_FALSE(hub->WelcomeScreen->IsVisible());

    auto* clock = GameTimeManager::Instance.get();
    auto* saver = DataSaver::Instance.get();
    // Read before the night so that the end of the day can be checked as a step of one, whatever
    // day the save starts on.
    const int day = saver->GetDayNumber();
    GameObject* endDay = hub->ActionsScreen->EndDayAction.get();
    EXPECT_FALSE(endDay->activeSelf()) << "no end-day button during the day";
    clock->ChangeDayState(DayStateType::Night, false);
    ASSERT_TRUE(endDay->activeSelf()) << "night with nobody shopping";
    Tap(endDay);
    EXPECT_FALSE(endDay->activeSelf());
    // The tap has run its frames and the day-end screen is still up; the return to the HUD happens
    // during the 30 frames that follow.
    EXPECT_EQ(hub->CurrentScreen.get(), hub->DayEndScreen.get());
    Frames(30);
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get()) << "the next day starts on its own";
    EXPECT_EQ(saver->GetDayNumber(), day + 1);
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Day);
}

// The counters and the level panel of the template after each change of the currencies and a level-up: the
// texts the player reads and the fill of the bar.
TEST_F(InterfaceTest, CountersAndLevelPanelFollowTheEconomy) {
    ::setenv("GROCELLA_LOCALE", "en", 1);
    // Drops the language already loaded so that the one set above takes effect. It has to come
    // before Start, which loads the texts.
    Localization::ResetForTests();
    Start({1280, 720}, true);
    GameManager* game = GameManager::Instance.get();
    DataSaver* saver = DataSaver::Instance.get();
    // The thresholds count checkouts in total: level 2 comes at 2 and the next level at 6. One
    // checkout fills the bar to 1/2; the third is 1 of the 4 between them, so 0.25.
    game->checkoutsForLevel = {2, 6};
    auto text = [&](const std::string& panel) {
        return Find(panel)->GetComponentInChildren<ui::Text>()->text();
    };
    auto* fill = Find("StoreLevel")->GetComponentInChildren<ui::Image>(true);
    // The bar has several images, and the one of type Filled carries the level progress. The
    // assertion below catches a template without one.
    for (ui::Image* image : Find("Bar")->GetComponentsInChildren<ui::Image>(true))
        if (image->type == ui::Image::Type::Filled) fill = image;
    ASSERT_EQ(fill->type, ui::Image::Type::Filled);

    struct Step {
        const char* name;
        std::function<void()> change;
        const char *dollars, *premium, *level;
        float bar;
    };
    // Each step starts from the balance the previous one left, so the order matters and a new step
    // in the middle shifts the expected values after it.
    const Step steps[] = {
        {"down to 3",
         [&] {
             // Taking away all but 3 gives a known balance whatever the save starts with: 3 +
             // 1231.5 is the 1234.50 of the next step. Spending more than there is stops at zero,
             // as the 5000 against 1234.51 shows.
             game->DecreaseDollars(saver->GetDollars() - 3);
             game->DecreasePremium(saver->GetPremium());
         },
         "3.00", "0", "Level 1", 0},
        {"a checkout of 1231.5", [&] { game->OnCheckoutCompleted(1231.5f, {}); }, "1234.50", "0", "Level 1",
         0.5f},
        {"premium earned", [&] { game->IncreasePremium(12); }, "1234.50", "12", "Level 1", 0.5f},
        {"premium spent past zero", [&] { game->DecreasePremium(20); }, "1234.50", "0", "Level 1", 0.5f},
        {"the checkout that levels up", [&] { game->OnCheckoutCompleted(0.01f, {}); }, "1234.51", "0",
         "Level 2", 0},
        {"one more", [&] { game->OnCheckoutCompleted(0, {}); }, "1234.51", "0", "Level 2", 0.25f},
        {"all dollars spent", [&] { game->DecreaseDollars(5000); }, "0.00", "0", "Level 2", 0.25f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        Frames(40);  // a new level shows after its short delay
        EXPECT_EQ(text("Dollars"), s.dollars);
        EXPECT_EQ(text("Premium"), s.premium);
        EXPECT_EQ(text("StoreLevel"), s.level);
        EXPECT_NEAR(fill->fillAmount, s.bar, 1e-5f);
    }
    ::unsetenv("GROCELLA_LOCALE");
    // Resets again once the variable is unset, so later tests do not inherit the English texts
    // loaded here.
    Localization::ResetForTests();
}
