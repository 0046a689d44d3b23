#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/objectives/CheckoutObjective.h"
#include "world/customers/EmojiBubble.h"
#include "world/customers/EmojiManager.h"

// A step already satisfied when it is activated completes inside the activation: it is handed done, the saved
// step grows, the panel shows the next step at once, and the next step starts half a second later. Each shown
// step is reported once, under its own index.
TEST_F(TutorialTest, AStepDoneOnActivationHandsOverToTheNextHalfASecondLater) {
    ProbeStep* first = nullptr;
    ProbeStep* second = nullptr;
    Start([&] {
        first = Probe("TUTORIAL_STEP_OPEN_STORE");
        first->doneOnActivation = true;
        second = Probe("TUTORIAL_STEP_SET_PRICE");
    });
    tutorial->ShowTutorial();
    EXPECT_EQ(first->handled, 1);
    EXPECT_EQ(SavedStep(), 1);
    EXPECT_EQ(LastWrittenSave().GetValue<int>("PlayerData", "Player", "TutorialStep"), 1)
        << "written at once";
    EXPECT_EQ(PanelText(), Text("TUTORIAL_STEP_SET_PRICE"));
    EXPECT_EQ(second->activations, 0);
    EXPECT_EQ(Reports(0), 0);
    Frames(20);
    EXPECT_EQ(second->activations, 0);
    Frames(12);
    EXPECT_EQ(second->activations, 1);
    EXPECT_EQ(Reports(1), 1);
    Frames(60);
    EXPECT_EQ(Reports(1), 1);
    EXPECT_EQ(second->activations, 1) << "a step is activated once";
}

// Finishing the last step hides the panel, saves the end and reports nothing past it; a step's later
// notifications then end the tutorial again instead of reading past the list.
TEST_F(TutorialTest, TheLastStepHidesThePanelAndLateNotificationsChangeNothing) {
    ProbeStep* first = nullptr;
    ProbeStep* last = nullptr;
    Start([&] {
        first = Probe("TUTORIAL_STEP_OPEN_STORE");
        last = Probe("TUTORIAL_STEP_SET_PRICE");
    });
    tutorial->ShowTutorial();
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(PanelTitle(), Text("TUTORIAL_TITLE"));
    first->Finish();
    Frames(40);
    last->TutorialObjective = false;
    tutorial->UpdateTutorialLabels();
    EXPECT_EQ(PanelTitle(), Text("TUTORIAL_OBJECTIVE"));
    last->Finish();
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(SavedStep(), 2);
    EXPECT_FALSE(tutorial->HasTutorialStepToAccomplish());
    Frames(40);
    EXPECT_EQ(Reports(0), 1);
    EXPECT_EQ(Reports(1), 1);
    EXPECT_EQ(Reports(2), 0);
    ui->RequestShowTutorial(true);
    EXPECT_FALSE(panel->IsVisible()) << "the hub asks before showing the panel";
    // A late notification of a finished step: the tutorial stays over and the save keeps its end.
    panel->Show();
    last->Finish();
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(SavedStep(), 2);
    EXPECT_EQ(last->handled, 1);
}

// The saved step is read as soon as the save is loaded: a finished tutorial shows no panel, a started one
// resumes at its first open step.
TEST_F(TutorialTest, TheSavedStepIsReadWhenTheSaveLoads) {
    struct Case {
        int saved;
        bool stepsLeft;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{7, false}}) {
        SCOPED_TRACE(c.saved);
        TearDown();
        SetUp();
        SeedSave(
            [&](engine::Database& db) { db.SetValue<int>("PlayerData", "Player", "TutorialStep", c.saved); });
        ProbeStep* steps[2] = {};
        Start([&] {
            steps[0] = Probe("TUTORIAL_STEP_OPEN_STORE");
            steps[1] = Probe("TUTORIAL_STEP_SET_PRICE");
        });
        EXPECT_EQ(tutorial->currentObjective, c.saved);
        EXPECT_EQ(tutorial->HasTutorialStepToAccomplish(), c.stepsLeft);
        ui->RequestShowTutorial(true);
        EXPECT_EQ(panel->IsVisible(), c.stepsLeft);
        ui->RequestShowTutorial(false);
        tutorial->ShowTutorial();
        EXPECT_EQ(tutorial->tutorialVisible, c.stepsLeft);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(steps[i]->activations, i == c.saved ? 1 : 0);
    }
}

// With 0 or 1 checkouts every first-time hint shows; from 2 only the coffee hints; a coffee hint asked at 9
// or more checkouts switches every first-time hint off for the rest of the run.
TEST_F(TutorialTest, FirstTimeHintsFollowTheCheckoutsCount) {
    using H = InitialIteractionHint;
    struct Case {
        int checkouts;
        H hint;
        bool shown;
        bool thenScanHint;  // whether the scan hint still shows afterwards
    };
    for (const Case c : {Case{0, H::TapToScan, true, true}, Case{1, H::SetPriceUseSlider, true, true},
                         Case{2, H::TapCard, false, false}, Case{2, H::BringCoffee, true, false},
                         Case{8, H::TakeCoffee, true, false}, Case{9, H::TapMoney, false, false},
                         Case{9, H::BringCoffee, false, false}, Case{1, H::TakeCoffee, true, true}}) {
        SCOPED_TRACE(std::to_string(c.checkouts) + " checkouts, hint " +
                     std::to_string(static_cast<int>(c.hint)));
        TearDown();
        SetUp();
        SeedSave([&](engine::Database& db) {
            db.SetValue<int>("PlayerData", "Player", "Checkouts", c.checkouts);
        });
        Start();
        messages->HideInfo();
        EXPECT_EQ(tutorial->ShowInitialInteractionHint(c.hint, true), c.shown);
        if (c.shown) {
            EXPECT_TRUE(LineShows(tutorial->initialHints[static_cast<size_t>(c.hint)], false, true));
        } else {
            EXPECT_FALSE(messages->infoShown());
        }
        EXPECT_EQ(tutorial->ShowInitialInteractionHint(H::TapToScan, false), c.thenScanHint);
        if (c.checkouts >= 9 && c.hint == H::BringCoffee) {
            EXPECT_FALSE(tutorial->ShowInitialInteractionHint(H::TakeCoffee, false)) << "off until a restart";
            EXPECT_FALSE(tutorial->initialInteractionHints);
        }
    }
}

// Each error hint shows its text in the error colour, shifted as asked, with its arguments, whatever the
// checkouts; a value outside the enums is logged and shows nothing.
TEST_F(TutorialTest, ErrorHintsShowTheirTextAndBadValuesAreRefused) {
    SeedSave([](engine::Database& db) { db.SetValue<int>("PlayerData", "Player", "Checkouts", 40); });
    Start();
    struct Case {
        ErrorHint hint;
        const char* key;
        bool left;
    };
    for (const Case c : {Case{ErrorHint::WrongPayment, "HINT_WRONG_PAYMENT", false},
                         Case{ErrorHint::WrongChange, "HINT_NOT_ENOUGH", true},
                         Case{ErrorHint::ToMuchChange, "HINT_CANNOT_MORE", false},
                         Case{ErrorHint::WrongChangeTooMuch, "HINT_CHANGE_TOO_MUCH", true}}) {
        SCOPED_TRACE(c.key);
        tutorial->ShowInteractionError(c.hint, c.left, {50.0f});
        EXPECT_TRUE(LineShows(c.key, true, c.left, {50.0f}));
    }
    messages->HideInfo();
    engine::LogCapture log;
    tutorial->ShowInteractionError(static_cast<ErrorHint>(4), false);
    EXPECT_FALSE(tutorial->ShowInitialInteractionHint(static_cast<InitialIteractionHint>(10), false));
    EXPECT_FALSE(tutorial->ShowInitialInteractionHint(static_cast<InitialIteractionHint>(-1), false));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "TutorialManager: no"), 3);
    EXPECT_FALSE(messages->infoShown());
}

// A language change while a step is shown re-reads the title and the description; before the tutorial starts
// it changes nothing.
TEST_F(TutorialTest, ALanguageChangeReReadsTheShownStep) {
    Start([&] {
        loop->scene().CreateGameObject("Localization")->AddComponent<LocalizationManager>();
        Probe("TUTORIAL_STEP_OPEN_STORE");
    });
    engine::Localization::SetSelectedLocale("de");
    Frames(1);
    EXPECT_EQ(PanelText(), "") << "not started: nothing shown";
    engine::Localization::SetSelectedLocale("en");
    Frames(1);
    tutorial->ShowTutorial();
    const std::string english = PanelText();
    EXPECT_EQ(english, Text("TUTORIAL_STEP_OPEN_STORE"));
    engine::Localization::SetSelectedLocale("de");
    Frames(1);
    EXPECT_NE(PanelText(), english);
    EXPECT_EQ(PanelText(), Text("TUTORIAL_STEP_OPEN_STORE"));
    EXPECT_EQ(PanelTitle(), Text("TUTORIAL_TITLE"));
    engine::Localization::SetSelectedLocale("en");
    Frames(1);
}

// A second arrow replaces the first: the old bubble shrinks away with its spot while the new one shows, and
// only the new one is referenced; hiding removes the last one with its spot.
TEST_F(TutorialTest, ASecondArrowReplacesTheFirstAndSpotsGoWithTheirBubbles) {
    Start([&] { loop->scene().CreateGameObject("Emoji")->AddComponent<EmojiManager>(); });
    engine::GameObject* shelf = loop->scene().CreateGameObject("Shelf");
    engine::GameObject* door = loop->scene().CreateGameObject("Door");
    tutorial->ShowTutorialArrow({1, 2, 3}, &shelf->transform());
    auto* firstBubble = dynamic_cast<EmojiBubble*>(tutorial->tutorialArrow.get());
    ASSERT_NE(firstBubble, nullptr);
    engine::Ref<engine::GameObject> firstSpot = tutorial->tutorialArrowSpot;
    ASSERT_TRUE(firstSpot);
    EXPECT_EQ(firstSpot->name(), "TutorialArrowSpot");
    EXPECT_EQ(firstSpot->transform().parent(), &shelf->transform());
    EXPECT_NEAR(firstSpot->transform().position().y, 2.0f, 1e-4f);
    Frames(30);
    EXPECT_EQ(firstBubble->shownEmoji, EmojiType::EXCLAMATION_MARK);
    engine::Ref<EmojiBubble> first = firstBubble;

    tutorial->ShowTutorialArrow({4, 2, 0}, &door->transform());
    EXPECT_TRUE(first->bubbleDestroyed);
    auto* secondBubble = dynamic_cast<EmojiBubble*>(tutorial->tutorialArrow.get());
    ASSERT_NE(secondBubble, nullptr);
    EXPECT_NE(secondBubble, first.get());
    Frames(2);
    EXPECT_FALSE(firstSpot) << "the old spot went with its bubble";
    Frames(60);
    EXPECT_FALSE(first) << "the old bubble shrank away";
    EXPECT_EQ(secondBubble->shownEmoji, EmojiType::EXCLAMATION_MARK);
    engine::Ref<engine::GameObject> secondSpot = tutorial->tutorialArrowSpot;
    tutorial->HideArrow();
    tutorial->HideArrow();
    Frames(60);
    EXPECT_FALSE(secondSpot);
    EXPECT_FALSE(tutorial->tutorialArrow);
}

// The hand goes onto the control it points at, and back to its home when hidden: a screen destroyed after
// the hand left it does not take the hand along.
TEST_F(TutorialTest, TheHandPointsIntoAControlAndGoesHomeWhenHidden) {
    engine::ui::RectTransform* hand = nullptr;
    engine::GameObject* home = nullptr;
    Start([&] {
        home = loop->scene().CreateGameObject("HandLayer", &ui->transform());
        engine::GameObject* handObject = loop->scene().CreateGameObject("Hand", &home->transform());
        hand = handObject->AddComponent<engine::ui::RectTransform>();
        handObject->SetActive(false);
        tutorial->GuiHand = hand;
    });
    engine::GameObject* screen = loop->scene().CreateGameObject("Screen", &ui->transform());
    auto* control = loop->scene()
                        .CreateGameObject("Control", &screen->transform())
                        ->AddComponent<engine::ui::RectTransform>();
    tutorial->ShowGuiHand(control, {30, -20, 7}, {0, 0, -120});
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_EQ(hand->transform().parent(), &control->transform());
    EXPECT_EQ(hand->anchoredPosition, glm::vec2(30, -20));
    EXPECT_NEAR(engine::QuatToEuler(hand->transform().rotation()).z, 240.0f, 1e-3f);
    tutorial->HideGuiHand();
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_EQ(hand->transform().parent(), &home->transform());
    engine::Ref<engine::ui::RectTransform> kept = hand;
    engine::Destroy(screen);
    Frames(1);
    EXPECT_TRUE(kept);

    // On an action button, with the fixed shift and turn.
    auto* button = actions->ActionButtons[0]->gameObject()->AddComponent<engine::ui::RectTransform>();
    tutorial->ShowHandOnAction(0);
    EXPECT_EQ(hand->transform().parent(), &button->transform());
    EXPECT_EQ(hand->anchoredPosition, glm::vec2(-50, 0));
    engine::LogCapture log;
    tutorial->ShowHandOnAction(kActionButtons);
    EXPECT_EQ(hand->transform().parent(), &button->transform());
    EXPECT_TRUE(log.Contains("no action button"));
}

// The checkout step counts the saved checkouts on the panel and completes on the one that reaches its number;
// activated with enough checkouts it completes at once.
TEST_F(TutorialTest, TheCheckoutStepCountsOnThePanel) {
    struct Case {
        int saved;
        int goal;
        bool rtl;
    };
    for (const Case c : {Case{0, 3, false}, Case{1, 3, true}, Case{20, 20, false}}) {
        SCOPED_TRACE(c.saved);
        TearDown();
        SetUp();
        SeedSave(
            [&](engine::Database& db) { db.SetValue<int>("PlayerData", "Player", "Checkouts", c.saved); });
        CheckoutObjective* step = nullptr;
        ProbeStep* next = nullptr;
        Start([&] {
            step = Step<CheckoutObjective>("TUTORIAL_STEP_CHECKOUTS");
            step->CheckoutsNumber = c.goal;
            next = Probe("TUTORIAL_STEP_SET_PRICE");
        });
        LocalizationManager::SwitchToRTL(c.rtl);
        tutorial->ShowTutorial();
        for (int done = c.saved; done < c.goal; ++done) {
            std::string count = std::to_string(done) + "/" + std::to_string(c.goal);
            if (c.rtl) count = LocalizationManager::Reverse(count);
            EXPECT_EQ(PanelText(), Text("TUTORIAL_STEP_CHECKOUTS") + " " + count);
            EXPECT_FALSE(step->IsCompleted());
            game->OnCheckoutCompleted(1.0f, {});
        }
        LocalizationManager::SwitchToRTL(false);
        EXPECT_TRUE(step->IsCompleted());
        EXPECT_EQ(SavedStep(), 1);
        Frames(40);
        EXPECT_EQ(next->activations, 1);
        game->OnCheckoutCompleted(1.0f, {});
        EXPECT_EQ(SavedStep(), 1) << "a finished step no longer listens";
    }
}
