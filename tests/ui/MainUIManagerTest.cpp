/*
 * Checks how the UI hub chooses which screens are visible. One screen at a time is the current one
 * and replaces the one before, while overlays open above it without changing CurrentScreen. Some
 * requests pass a condition first, such as an unfinished tutorial step or an order with time left.
 * Hub wires a full set of screens with instant views, so visibility can be read right after a call
 * without stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/View.h"
#include "tests/ui/UITestScene.h"
#include "ui/MainUIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

using namespace engine;

namespace {
// A hub with every screen as a child of the canvas, each with an instant view.
struct Hub {
    UITestScene ui;
    MainUIManager* hub = nullptr;

    // Adds the view before the screen that works on it. Zero durations make showing and hiding
    // finish at once; with a real animation the tests would have to step frames before checking
    // IsVisible.
    template <class T>
    T* Screen(const std::string& name) {
        auto* o = ui.Element(name, {0, 0}, {100, 100});
        auto* view = o->AddComponent<ui::View>();
        view->showDuration = view->hideDuration = 0;
        return o->AddComponent<T>();
    }

    Hub() {
        hub = ui.loop.scene().CreateGameObject("Hub")->AddComponent<MainUIManager>();
        hub->ActionsScreen = Screen<ActionsScreen>("Actions");
        hub->ActionsScreen->EndDayAction = ui.Element("EndDay", {0, 0}, {10, 10});
        hub->ShopScreen = Screen<ShopScreen>("Shop");
        hub->PriceScreen = Screen<EditPriceScreen>("Price");
        hub->WelcomeScreen = Screen<BaseUIScreen>("Welcome");
        hub->DayEndScreen = Screen<DayEndScreen>("DayEnd");
        hub->SettingsScreen = Screen<SettingsScreen>("Settings");
        hub->BottomMessageScreen = Screen<MessageScreen>("Bottom");
        auto* line = ui.Element("Line", {0, 0}, {10, 10}, hub->BottomMessageScreen->gameObject());
        // The hint line starts switched off, so a later infoShown has to come from a call to the
        // hub.
        line->SetActive(false);
        hub->BottomMessageScreen->InteractionHint = line;
        hub->TutorialScreen = Screen<TutorialMessageScreen>("Tutorial");
        hub->DeliveryScreen = Screen<NextDeliveryScreen>("Delivery");
        hub->TerminalScreen = Screen<TerminalScreen>("Terminal");
        auto* ring = ui.Element("Ring", {0, 0}, {10, 10});
        hub->HoldControl = ring->AddComponent<HoldControl>();
        ring->SetActive(false);
        // One frame runs with the references in place before a test uses the hub.
        ui.loop.Step(1.0f / 60.0f);
    }
    // The links are static and may hold lambdas that refer to a test's local variables, such as
    // remaining below. Emptying them here keeps the next test from calling into a finished one.
    ~Hub() { MainUIManager::links = {}; }
};
}  // namespace

TEST(MainUIManager, OneExclusiveScreenAndOverlaysAbove) {
    Hub h;
    auto* hub = h.hub;
    EXPECT_FALSE(hub->CurrentScreen);
    // The first show has no current screen to hide, so the hub has to cope with an empty
    // CurrentScreen.
    hub->ShowDayEnd();
    EXPECT_EQ(hub->CurrentScreen.get(), hub->DayEndScreen.get());
    hub->ShowInGame();
    EXPECT_FALSE(hub->DayEndScreen->IsVisible()) << "the previous screen is hidden first";
    EXPECT_TRUE(hub->ActionsScreen->IsVisible());
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get());

    // The bank opens the shop above the game on tab 2 without taking the current screen.
    hub->ShowBankScreen();
    EXPECT_TRUE(hub->ShopScreen->IsVisible());
    EXPECT_EQ(hub->ShopScreen->currentTab(), 2);
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get());
    // The computer while the shop is visible changes nothing, not even the tab.
    hub->ShowComputerScreen();
    EXPECT_EQ(hub->ShopScreen->currentTab(), 2);
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get());
    // The shop was opened as an overlay, so hiding it has nothing to restore: the action screen
    // stayed current and visible underneath.
    hub->ShopScreen->Hide();
    EXPECT_TRUE(hub->ActionsScreen->IsVisible()) << "closing the shop only hides the shop";
    // With the shop closed, the same call now takes effect: it makes the shop the current screen,
    // selects tab 0 and hides the action screen.
    hub->ShowComputerScreen();
    EXPECT_EQ(hub->ShopScreen->currentTab(), 0);
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ShopScreen.get());
    EXPECT_FALSE(hub->ActionsScreen->IsVisible());

    // A screen left inactive in the scene is activated by its first show.
    hub->WelcomeScreen->gameObject()->SetActive(false);
    hub->ShowWelcome();
    EXPECT_TRUE(hub->WelcomeScreen->gameObject()->activeSelf());
    EXPECT_TRUE(hub->WelcomeScreen->IsVisible());
}

TEST(MainUIManager, GatedOverlaysAndForwarders) {
    Hub h;
    auto* hub = h.hub;
    hub->RequestShowTutorial(true);
    EXPECT_FALSE(hub->TutorialScreen->IsVisible()) << "no tutorial step left";
    // The manager is not handed to the hub, which has to find it by itself. Its objective list is
    // still empty, and that counts as a finished tutorial.
    auto* tutorial = h.ui.loop.scene().CreateGameObject("Tutorial")->AddComponent<TutorialManager>();
    hub->RequestShowTutorial(true);
    EXPECT_FALSE(hub->TutorialScreen->IsVisible()) << "every step done";
    // A newly created objective is not done yet, so the next request has a step to show.
    tutorial->PlayerObjectives.emplace_back(
        h.ui.loop.scene().CreateGameObject("Step")->AddComponent<PlayerObjective>());
    hub->RequestShowTutorial(true);
    EXPECT_TRUE(hub->TutorialScreen->IsVisible());
    hub->RequestShowTutorial(false);
    EXPECT_FALSE(hub->TutorialScreen->IsVisible());

    float remaining = 0;
    // The lambda captures by reference, so changing remaining later changes what the hub reads
    // without setting the link again.
    MainUIManager::links.firstOrderRemainingTime = [&]() -> std::optional<float> { return remaining; };
    // The limit is strict: 0 s keeps the overlay closed and 3 s opens it.
    hub->RequestShowDelivery(true);
    EXPECT_FALSE(hub->DeliveryScreen->IsVisible()) << "an order with exactly 0 s left";
    remaining = 3;
    hub->RequestShowDelivery(true);
    EXPECT_TRUE(hub->DeliveryScreen->IsVisible());

    hub->EndLongClick();  // ring not visible: nothing
    hub->StartLongClick();
    EXPECT_TRUE(hub->HoldControl->IsVisible());
    hub->UpdateLongClick(0.5f);
    EXPECT_FLOAT_EQ(hub->HoldControl->shownProgress(), 0.5f);
    hub->EndLongClick();
    EXPECT_FALSE(hub->HoldControl->IsVisible());

    hub->ShowEndDayButton(false);
    EXPECT_FALSE(hub->ActionsScreen->EndDayAction->activeSelf());
    hub->ShowInteractionInfo("info", false);
    EXPECT_TRUE(hub->BottomMessageScreen->infoShown());

    // Capturing starts just before the call, so the count of 1 covers this call alone. Without
    // counters the hub has to log the error and carry on.
    LogCapture log;
    hub->UpdateDollars(5);  // counters not set in this scene
    EXPECT_EQ(log.Count(LogLevel::Error, "CurrencyCounters is not set"), 1);
}

TEST(MainUIManager, LanguageChangeHidesTheInfoLineOnlyWithSettingsOpen) {
    Hub h;
    auto* hub = h.hub;
    hub->ShowInteractionInfo("old words", false);
    // The handler is called directly and the selected locale stays as it was, so the test covers
    // the hub's own reaction and no translation.
    hub->LocaleChanged({"de", "Deutsch"});
    EXPECT_TRUE(hub->BottomMessageScreen->infoShown());
    // Opening the settings is the one difference between the two calls, so it is what makes the
    // second one hide the line.
    hub->ShowSettings();
    hub->LocaleChanged({"fr", "Français"});
    EXPECT_FALSE(hub->BottomMessageScreen->infoShown());
}
