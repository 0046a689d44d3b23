/*
 * Checks how canvas scaling, anchors, pivot, scale and rotation combine into screen rectangles and
 * hit tests. The second half changes one child step by step, so each check builds on the transform
 * set before it.
 */
#include <gtest/gtest.h>

#include "tests/ui/UITestScene.h"

using namespace engine;
using namespace engine::ui;

TEST(UIRectTransform, AnchorsPivotScaleAndCanvasScaling) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The reference size is 1920x1080. At 3840x1080 the width ratio is 2 and the height ratio 1;
    // match 0 takes the first, 1 the second, and 0.5 their geometric mean, sqrt(2).
    for (const Case& c :
         {Case{{1920, 1080}, 0.5f, 1.0f}, Case{{960, 540}, 0.5f, 0.5f}, Case{{3840, 1080}, 0.0f, 2.0f},
          Case{{3840, 1080}, 1.0f, 1.0f}, Case{{3840, 1080}, 0.5f, std::sqrt(2.0f)}}) {
        UITestScene ui;
        Canvas::SetScreenSize(c.screen);
        ui.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(ui.canvas->area().size.x * c.scale, c.screen.x, 1e-2f);
    }
    Canvas::SetScreenSize({1920, 1080});

    UITestScene ui;
    // A panel stretched over the right half with 10-unit margins, and a centred child 100x50 pivoted at its
    // top.
    auto* panel = ui.loop.scene().CreateGameObject("panel", &ui.canvas->transform());
    auto* prt = panel->AddComponent<RectTransform>();
    prt->anchorMin = {0.5f, 0};
    prt->anchorMax = {1, 1};
    prt->sizeDelta = {-20, -20};
    EXPECT_EQ(prt->ScreenRect().min(), glm::vec2(970, 10));
    EXPECT_EQ(prt->ScreenRect().size, glm::vec2(940, 1060));
    auto* child = ui.loop.scene().CreateGameObject("child", &panel->transform());
    auto* crt = child->AddComponent<RectTransform>();
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {100, 50};
    crt->anchoredPosition = {0, 25};
    // The panel's centre is 970 + 470 = 1440 across and 10 + 530 = 540 up. The child hangs from
    // its top pivot at y 565.
    EXPECT_EQ(crt->ScreenRect().min(), glm::vec2(1440 - 50, 540 + 25 - 50));
    // Scale about the pivot, then a quarter turn.
    child->transform().setLocalScale({2, 2, 1});
    EXPECT_EQ(crt->ScreenRect().size, glm::vec2(200, 100));
    EXPECT_EQ(crt->ScreenRect().max().y, 565);
    child->transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(crt->ScreenRect().size.x, 100, 1e-3f);
    EXPECT_NEAR(crt->ScreenRect().size.y, 200, 1e-3f);
    // The quarter turn about (1440, 565) swings the hanging child to the right, to x 1440 to 1540
    // and y 465 to 665, so x 1490 hits and x 1430 misses.
    EXPECT_TRUE(crt->ContainsScreenPoint({1440 + 50, 565}));
    EXPECT_FALSE(crt->ContainsScreenPoint({1440 - 10, 565}));
    child->transform().setLocalScale({0, 0, 0});
    EXPECT_FALSE(crt->ContainsScreenPoint({1440, 565})) << "a zero-scaled element is never hit";

    crt->SetSizeWithCurrentAnchors(0, 300);
    EXPECT_EQ(crt->sizeDelta.x, 300);
    LogCapture log;
    crt->SetSizeWithCurrentAnchors(2, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
