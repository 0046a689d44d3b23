/*
 * Steps a panel's View by hand through show and hide requests and checks its state, its
 * CanvasGroup and the events it reports. Time passes only in the loop's steps, so a request can be
 * placed in the middle of a running transition. The second test shows and hides a container and
 * reads the state of the view inside it.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/View.h"
#include "tests/ui/UITestScene.h"

using namespace engine;
using namespace engine::ui;

TEST(UIView, StatesAndTheLastRequestWins) {
    UITestScene ui;
    auto* o = ui.Element("panel", {0, 0}, {100, 100});
    auto* view = o->AddComponent<View>();
    view->showDuration = 0.2f;
    view->hideDuration = 0.2f;
    std::vector<std::string> events;
    view->OnShown.Add([&] { events.push_back("shown"); });
    view->OnHidden.Add([&] { events.push_back("hidden"); });
    auto* group = o->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(view->state(), ViewState::Hidden);
    EXPECT_FALSE(group->blocksRaycasts);

    view->Show();
    EXPECT_EQ(view->state(), ViewState::Showing);
    EXPECT_TRUE(view->IsVisibleOrShowing());
    // Six steps of 0.05 s make 0.3 s, enough for the 0.2 s show to finish.
    ui.loop.Run(6, 0.05f);
    EXPECT_EQ(view->state(), ViewState::Visible);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"shown"}));

    // Hide during show: turns back and ends hidden, never reporting shown.
    events.clear();
    // This first hide runs to its end and reports one "hidden". The show after it gets 0.05 of its
    // 0.2 s before being turned back.
    view->Hide();
    ui.loop.Run(6, 0.05f);
    view->Show();
    ui.loop.Step(0.05f);
    view->Hide();
    EXPECT_EQ(view->state(), ViewState::Hiding);
    EXPECT_FALSE(group->blocksRaycasts);
    ui.loop.Run(10, 0.05f);
    EXPECT_EQ(view->state(), ViewState::Hidden);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "hidden"}));

    // Show during hide ends visible; a repeated request changes nothing.
    view->ShowInstantly();
    // Cleared after the instant show, so only events of the interrupted hide are compared.
    events.clear();
    view->Hide();
    ui.loop.Step(0.05f);
    view->Show();
    view->Show();
    ui.loop.Run(10, 0.05f);
    EXPECT_EQ(view->state(), ViewState::Visible);
    EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
    EXPECT_TRUE(o->activeSelf());
}

TEST(UIView, ContainerCarriesItsViews) {
    UITestScene ui;
    auto* outer = ui.Element("outer", {0, 0}, {100, 100});
    auto* container = outer->AddComponent<ViewContainer>();
    auto* inner = ui.Element("inner", {0, 0}, {50, 50}, outer)->AddComponent<View>();
    // With zero durations the state settles inside the call, so no frame is stepped.
    container->showDuration = inner->showDuration = 0;
    container->Show();
    EXPECT_EQ(inner->state(), ViewState::Visible);
    container->hideDuration = inner->hideDuration = 0;
    container->Hide();
    EXPECT_EQ(inner->state(), ViewState::Hidden);
}
