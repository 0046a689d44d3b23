/*
 * Drives animated buttons with simulated pointer input and checks when a click is counted.
 * ButtonScene builds the widgets and lets handlers count into the shared clicks vector; the tests
 * then send pointer positions, step frames and compare the counts. A click is due after the
 * release animation, so a test has to let frames run before it expects a new count. The last test
 * covers a touch button, whose state follows press and release directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UITestScene.h"
#include "ui/widgets/AnimatedButton.h"
#include "ui/widgets/TouchButtonUI.h"

using namespace engine;
using namespace engine::ui;

namespace {
// A vertical list of three animated buttons (100 high, from the top of a 300x300 viewport at the origin)
// and one animated button outside any list, at (600, 100).
struct ButtonScene {
    UITestScene ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<AnimatedButton*> rows;
    AnimatedButton* single = nullptr;
    // Slots 0 to 2 belong to the rows and slot 3 to the single button.
    std::vector<int> clicks = std::vector<int>(4, 0);

    ButtonScene() {
        auto* view = ui.Element("view", {0, 0}, {300, 300});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        auto* c = ui.loop.scene().CreateGameObject("content", &view->transform());
        content = c->AddComponent<RectTransform>();
        // Anchored to the top edge with the pivot there too, the content grows downwards from the
        // top of the viewport, and anchoredPosition.y reads directly as the distance scrolled.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        auto* column = c->AddComponent<VerticalLayoutGroup>();
        column->childControlWidth = column->childControlHeight = column->childForceExpandWidth = true;
        c->AddComponent<ContentSizeFitter>()->verticalFit = true;
        // Six rows of 100 give 600 of content in a viewport of 300, which leaves 300 to scroll.
        // The first three rows count clicks; the others just add length.
        for (int i = 0; i < 6; ++i) {
            auto* row = ui.Element("row" + std::to_string(i), {0, 0}, {0, 100}, c);
            row->AddComponent<LayoutElement>()->preferredHeight = 100;
            auto* b = row->AddComponent<AnimatedButton>();
            if (i < 3) {
                b->onClick.Add([this, i] { ++clicks[static_cast<size_t>(i)]; });
                rows.push_back(b);
            }
        }
        scroll->content = content;
        single = ui.Element("single", {600, 100}, {200, 100})->AddComponent<AnimatedButton>();
        single->onClick.Add([this] { ++clicks[3]; });
        // One frame lets the layout place the rows before a test points at them.
        ui.loop.Step(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ui.loop.Step(1.0f / 60.0f);
    }
    // Enough frames for the release animation (0.1 s) to end.
    void Settle() { Frames(12); }
};
}  // namespace

TEST(AnimatedButton, ClickComesAfterTheReleaseAnimationAndRepeatsAreIgnored) {
    ButtonScene s;
    const glm::vec2 at{700, 150};
    // No Frames call stands between the press and the check, so these six calls have to carry the
    // shrinking to its end.
    for (int i = 0; i < 6; ++i) s.ui.Pointer(at, true);
    EXPECT_NEAR(s.single->transform().localScale().x, AnimatedButton::kPressedScale, 1e-3f)
        << "shrinks while held";
    s.ui.Pointer(at, false);
    EXPECT_EQ(s.clicks[3], 0) << "no click at the release itself";
    s.Frames(2);
    EXPECT_EQ(s.clicks[3], 0);
    // A second tap while the animation runs is ignored.
    s.ui.Click(at);
    s.Settle();
    EXPECT_EQ(s.clicks[3], 1);
    EXPECT_NEAR(s.single->transform().localScale().x, 1.0f, 1e-3f) << "back to its own size";
    s.ui.Click(at);
    s.Settle();
    EXPECT_EQ(s.clicks[3], 2);
}

TEST(AnimatedButton, DraggingAListFromAButtonScrollsAndDoesNotClick) {
    ButtonScene s;
    s.ui.Pointer({150, 250}, true);  // on row 0
    // Five moves of 20 take the pointer from 250 to 350, so the content should move by 100,
    // exactly one row.
    for (float y = 270; y <= 350; y += 20) s.ui.Pointer({150, y}, true);
    s.ui.Pointer({150, 350}, false);
    s.Settle();
    EXPECT_NEAR(s.content->anchoredPosition.y, 100, 1e-3f) << "the list scrolled by the drag";
    EXPECT_EQ(s.clicks, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(s.rows[0]->_isDragging);
    // The next tap on the same button counts.
    s.ui.Click({150, 250});
    s.Settle();
    EXPECT_EQ(s.clicks[1], 1) << "row 1 is under the pointer after scrolling by one row";
}

TEST(AnimatedButton, ButtonTurnedOffDuringADragForgetsTheDrag) {
    ButtonScene s;
    s.ui.Pointer({150, 250}, true);
    // Three moves end 60 above the press, which is enough for the drag to have begun; the
    // assertion after it confirms that before the button is turned off.
    for (float y = 270; y <= 310; y += 20) s.ui.Pointer({150, y}, true);
    ASSERT_TRUE(s.rows[0]->_isDragging);
    s.rows[0]->setInteractable(false);
    s.ui.Pointer({150, 310}, false);
    s.Settle();
    EXPECT_FALSE(s.rows[0]->_isDragging);
    EXPECT_NEAR(s.rows[0]->transform().localScale().x, 1.0f, 1e-3f) << "not left shrunk";
    s.rows[0]->setInteractable(true);
    // A drag of 60 puts row 1 at 160 to 260, under the coming tap at 250. Going back to the top
    // puts row 0 there again, at 200 to 300.
    s.scroll->setNormalizedPosition({0, 1});
    s.Frames(1);
    s.ui.Click({150, 250});
    s.Settle();
    EXPECT_EQ(s.clicks[0], 1) << "the next tap counts";
}

TEST(TouchButtonUI, TouchedFromPressUntilRelease) {
    UITestScene ui;
    auto* touch = ui.Element("touch", {0, 0}, {100, 100})->AddComponent<TouchButtonUI>();
    ui.loop.Step(1.0f / 60.0f);
    EXPECT_FALSE(touch->IsTouched());
    ui.Pointer({50, 50}, true);
    EXPECT_TRUE(touch->IsTouched());
    ui.Pointer({300, 300}, true);
    EXPECT_TRUE(touch->IsTouched()) << "still held when the finger slides off";
    ui.Pointer({300, 300}, false);
    EXPECT_FALSE(touch->IsTouched());
}
