/*
 * Builds toggles, a slider, a scroll view, layouts and a dropdown on the test canvas and checks
 * their values, events and rectangles. Input goes through the pointer helpers, each of which sets
 * the pointer and steps a frame, so hit testing and dragging run as they do in the loop. The
 * canvas has scale 1, which lets positions be worked out directly in canvas units with y pointing
 * up. Layout results are read only after a step.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UITestScene.h"

using namespace engine;
using namespace engine::ui;

TEST(UIToggle, GroupActsAsTabs) {
    UITestScene ui;
    auto* group = ui.loop.scene().CreateGameObject("tabs")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    // Sized before the callbacks are added, since they keep a reference to it and index it by
    // their own copy of i.
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        auto* t = ui.Element("tab" + std::to_string(i), {i * 100.0f, 0}, {100, 50})->AddComponent<Toggle>();
        t->onValueChanged.Add([&changes, i](bool) { ++changes[i]; });
        t->SetGroup(group);
        tabs.push_back(t);
    }
    tabs[0]->setIsOn(true);
    // Tab 1 spans x 100 to 200, so this hits its middle.
    ui.Click({150, 25});
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{tabs[1]});
    ui.Click({150, 25});
    EXPECT_TRUE(tabs[1]->isOn()) << "the only tab on stays on";
    // Tab 0 went on and off, tab 1 went on once. The click that was refused raised no event.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    group->allowSwitchOff = true;
    ui.Click({150, 25});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(UISlider, PressAndDragSetTheValue) {
    UITestScene ui;
    auto* o = ui.Element("slider", {100, 100}, {200, 20});
    auto* slider = o->AddComponent<Slider>();
    // The size stays zero because the slider shows its value through the fill's anchors.
    auto* fill = ui.Element("fill", {0, 0}, {0, 0}, o)->GetComponent<RectTransform>();
    slider->fillRect = fill;
    slider->minValue = 1;
    slider->maxValue = 11;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    // The slider starts at x 100 and is 200 wide, so x 150 is 0.25 of the way: 1 + 0.25 * 10 =
    // 3.5, rounded to 4. The fill follows the rounded value: (4 - 1) / 10 = 0.3.
    ui.Pointer({150, 110}, true);
    EXPECT_EQ(slider->value(), 4);  // a quarter of the way, rounded to a whole number
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.3f);
    // The slider ends at x 300. The pointer is still pressed, so the drag goes on outside it.
    ui.Pointer({400, 110}, true);
    ui.Pointer({400, 110}, false);
    EXPECT_EQ(slider->value(), 11) << "clamped at the end";
    EXPECT_EQ(seen, (std::vector<float>{4, 11}));
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(UIScrollRect, DragMovesContentWithinBoundsAndCancelsClicks) {
    UITestScene ui;
    auto* view = ui.Element("view", {0, 0}, {300, 400});
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = ui.loop.scene().CreateGameObject("content", &view->transform());
    auto* crt = content->AddComponent<RectTransform>();
    // Anchored to the view's top edge and stretched over its width, so anchoredPosition.y is 0 at
    // the top and grows as the content moves up.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 0};
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = column->childForceExpandWidth = true;
    content->AddComponent<ContentSizeFitter>()->verticalFit = true;
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        auto* row = ui.Element("row" + std::to_string(i), {0, 0}, {0, 100}, content);
        // The column controls the height, so the row's size comes from here: ten rows of 100 make
        // the content 1000 high.
        row->AddComponent<LayoutElement>()->preferredHeight = 100;
        row->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    }
    scroll->content = crt;
    // The layout and the fitter need a frame before the content has its height.
    ui.loop.Step(1.0f / 60.0f);
    EXPECT_EQ(crt->rect().size.y, 1000);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1) << "starts at the top";

    // Drag up by 250 px over a row: the content follows, the row does not click.
    scroll->inertia = false;
    ui.Pointer({150, 100}, true);
    // The loop ends at y 340 and the release adds the last 10: 350 - 100 = 250. The content can
    // travel 1000 - 400 = 600, hence the 250 / 600 below.
    for (int y = 120; y <= 350; y += 20) ui.Pointer({150, static_cast<float>(y)}, true);
    ui.Pointer({150, 350}, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(crt->anchoredPosition.y, 250, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 250.0f / 600.0f, 1e-4f);

    // A flick goes on after release, slowing down.
    scroll->inertia = true;
    // Two moves of 30 px bring the content from 250 to 310. At 60 frames per second that is 1800
    // px per second, the bound the slowing velocity must stay under.
    ui.Pointer({150, 100}, true);
    ui.Pointer({150, 130}, true);
    ui.Pointer({150, 160}, true);
    ui.Pointer({150, 160}, false);
    const float released = crt->anchoredPosition.y;
    EXPECT_GT(released, 310) << "already moving on in the frame of the release";
    ui.loop.Run(10, 1.0f / 60.0f);
    EXPECT_GT(crt->anchoredPosition.y, released + 20);
    EXPECT_GT(scroll->velocity().y, 0);
    EXPECT_LT(scroll->velocity().y, 1800);

    // Dragging far past the end stops at the bottom; a tap then clicks the row under it.
    scroll->inertia = false;
    // The drag of 1000 px is longer than the whole travel of 600, so it reaches the end from any
    // position.
    ui.Pointer({150, 50}, true);
    ui.Pointer({150, 1050}, true);
    ui.Pointer({150, 1050}, false);
    EXPECT_NEAR(crt->anchoredPosition.y, 600, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    ui.Click({150, 50});
    EXPECT_EQ(clicks, 1);
    scroll->setNormalizedPosition({0, 1});
    EXPECT_NEAR(crt->anchoredPosition.y, 0, 1e-3f);
    // Hits outside the viewport's mask do not reach rows scrolled out of view.
    EXPECT_EQ(ui.events().RaycastAll({150, 450}).size(), 0u);
}

TEST(UILayout, RowsColumnsAndGrids) {
    UITestScene ui;
    auto* row = ui.Element("row", {0, 0}, {500, 100}, nullptr, false);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    // The padding takes 20 of the width and 10 of the height. The preferred size is then 3 * 100 +
    // 2 * 20 + 20 = 360 by 50 + 10 = 60.
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childAlignment = engine::TextAnchor::MiddleCenter;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(ui.Element("i", {0, 0}, {100, 50}, row)->GetComponent<RectTransform>());
    ui.loop.Step(1.0f / 60.0f);
    // 340 of 480 inner units used: 70 to spare on each side.
    EXPECT_EQ(items[0]->ScreenRect().min(), glm::vec2(80, 25));
    EXPECT_EQ(items[2]->ScreenRect().min(), glm::vec2(320, 25));
    EXPECT_EQ(h->PreferredSize(), glm::vec2(360, 60));
    // An inactive item gives up its place and its spacing. Two items use 220 of 480, which leaves
    // 130 on each side, so the last one starts at 10 + 130 + 120 = 260.
    items[1]->gameObject()->SetActive(false);
    ui.loop.Step(1.0f / 60.0f);
    EXPECT_EQ(items[2]->ScreenRect().min().x, 260);

    // Three columns need 320 of the 330 units and a fourth would need 430, so five cells make two
    // rows.
    auto* grid = ui.Element("grid", {0, 200}, {330, 400}, nullptr, false)->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(ui.Element("c", {0, 0}, {1, 1}, grid->gameObject())->GetComponent<RectTransform>());
    ui.loop.Step(1.0f / 60.0f);
    // Rows fill from the top edge at 200 + 400 = 600. The first row's lower edge is 600 - 50 = 550
    // and the second's is 60 lower, at 490.
    EXPECT_EQ(cells[2]->ScreenRect().min(), glm::vec2(220, 550));
    EXPECT_EQ(cells[3]->ScreenRect().min(), glm::vec2(0, 490));
    EXPECT_EQ(grid->PreferredSize(), glm::vec2(320, 110));
}

TEST(UIDropdown, OpensChoosesAndCloses) {
    UITestScene ui;
    auto* o = ui.Element("dropdown", {100, 500}, {300, 60});
    auto* dropdown = o->AddComponent<Dropdown>();
    dropdown->options = {"Low", "Medium", "High"};
    auto* caption = ui.Element("caption", {0, 0}, {300, 60}, o, false)->AddComponent<Text>();
    // The caption covers the whole button, so it must not take the hits itself.
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Medium");
    int chosen = -1;
    dropdown->onValueChanged.Add([&](int v) { chosen = v; });
    ui.Click({200, 530});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->Items().size(), 3u);
    // The list hangs below the button, one 60-unit row per option.
    ui.Click({200, 500 - 60 * 2 - 30});
    // The click was at y 350, the middle of the third row, which spans 320 to 380.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->text(), "High");
    EXPECT_FALSE(dropdown->IsExpanded());
}
