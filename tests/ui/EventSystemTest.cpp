/*
 * Checks how a pointer position becomes UI hits and how hits become hover, drag and click events.
 * The tests build small overlapping layouts, then either ask the event system for its hits
 * directly or send pointer states and read counters and recorded events. Input is shared static
 * state, so the tests that write to it themselves also reset it at their end. Coordinates start at
 * the bottom left, and elements created later lie above earlier ones on the same canvas.
 */
#include <gtest/gtest.h>

#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/ui/UITestScene.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Records every pointer event it gets.
class Probe : public Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    std::vector<std::string> events;
    // Sum of the reported deltas, to be compared with the path the pointer took.
    glm::vec2 dragged{0, 0};
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& d) override {
        events.push_back("drag");
        dragged += d.delta;
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};
}  // namespace

TEST(UIRaycast, TopMostFirstWithLayersAndCanvasOrder) {
    UITestScene ui;
    auto* back = ui.Element("back", {0, 0}, {400, 400});
    auto* front = ui.Element("front", {100, 100}, {100, 100});
    front->setLayer(13);
    auto* overlayRoot = ui.loop.scene().CreateGameObject("Overlay");
    overlayRoot->AddComponent<RectTransform>();
    // The higher sorting order puts this whole canvas above the one that holds back and front, so
    // its element has to come first in the hits.
    overlayRoot->AddComponent<Canvas>()->sortingOrder = 5;
    auto* top = ui.loop.scene().CreateGameObject("top", &overlayRoot->transform());
    auto* rt = top->AddComponent<RectTransform>();
    // With anchors and pivot in the bottom-left corner, anchoredPosition is that corner in canvas
    // units. The element covers 120 to 130 on both axes, so the point (125, 125) lies inside all
    // three elements.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {120, 120};
    rt->sizeDelta = {10, 10};
    top->AddComponent<Image>();

    auto hits = ui.events().RaycastAll({125, 125});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.get(), top);
    EXPECT_EQ(hits[1].gameObject.get(), front);
    EXPECT_EQ(hits[1].layer, 13);
    EXPECT_EQ(hits[2].gameObject.get(), back);
    EXPECT_TRUE(ui.events().RaycastAll({1000, 1000}).empty());

    // Not a target, inactive, or outside a mask: not hit.
    top->GetComponent<Image>()->raycastTarget = false;
    front->SetActive(false);
    hits = ui.events().RaycastAll({125, 125});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), back);
    back->AddComponent<RectMask2D>();
    // The child reaches from 300 to 700, past the 400 edge of its masked parent. At 350 both are
    // hit; at 600 the point is inside the child's own rectangle, but the mask cuts it off.
    auto* child = ui.Element("child", {300, 300}, {400, 400}, back);
    EXPECT_EQ(ui.events().RaycastAll({350, 350}).size(), 2u);
    EXPECT_TRUE(ui.events().RaycastAll({600, 600}).empty()) << "outside the mask";
    (void)child;
}

TEST(UIRaycast, CanvasGroupThatBlocksNothingLetsInputThrough) {
    UITestScene ui;
    auto* under = ui.Element("under", {0, 0}, {200, 200});
    auto* button = under->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto* panel = ui.Element("panel", {0, 0}, {200, 200}, nullptr, false);
    auto* cover = ui.Element("cover", {0, 0}, {200, 200}, panel);
    auto* group = panel->AddComponent<CanvasGroup>();

    ui.Click({50, 50});
    EXPECT_EQ(clicks, 0) << "the cover takes the click";
    group->blocksRaycasts = false;
    ui.Click({50, 50});
    EXPECT_EQ(clicks, 1);
    // A single hit shows that the cover is left out of the raycast itself, although it is still
    // active and drawn above.
    EXPECT_EQ(ui.events().RaycastAll({50, 50}).size(), 1u);
    (void)cover;

    // A group that is not interactable keeps its buttons from clicking while still taking the hit.
    auto* gate = under->AddComponent<CanvasGroup>();
    gate->interactable = false;
    ui.Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(UIRaycast, PointerOverInterfaceIgnoresLayer13) {
    UITestScene ui;
    auto* hud = ui.Element("hud", {0, 0}, {100, 100});
    auto* marker = ui.Element("marker", {500, 500}, {100, 100});
    marker->setLayer(13);
    struct Case {
        glm::vec2 pointer;
        bool over;
    };
    for (const Case& c : {Case{{50, 50}, true}, Case{{550, 550}, false}, Case{{900, 900}, false}}) {
        // No frame runs between setting the position and asking, so the answer has to come from
        // the current position and not from the last frame's hover state.
        Input::SetMousePosition(c.pointer);
        EXPECT_EQ(Utils::IsInputOverUI(), c.over) << c.pointer.x;
    }
    // A layer-13 element above an interface element still lets the one below count.
    ui.Element("marker2", {0, 0}, {100, 100})->setLayer(13);
    Input::SetMousePosition({50, 50});
    EXPECT_TRUE(Utils::IsInputOverUI());
    // The pointer position would otherwise carry over into the next test.
    Input::Reset();
    (void)hud;
}

TEST(UIButton, ClickNeedsPressAndReleaseOnTheSameButton) {
    UITestScene ui;
    auto* a = ui.Element("a", {0, 0}, {100, 100})->AddComponent<Button>();
    auto* b = ui.Element("b", {200, 0}, {100, 100})->AddComponent<Button>();
    int clicksA = 0, clicksB = 0;
    a->onClick.Add([&] { ++clicksA; });
    b->onClick.Add([&] { ++clicksB; });

    ui.Click({50, 50});
    EXPECT_EQ(clicksA, 1);
    // The press lands on a, the pointer slides to b while held, and the release comes over b, so
    // neither button has both halves of a click.
    ui.Pointer({50, 50}, true);
    ui.Pointer({250, 50}, true);
    ui.Pointer({250, 50}, false);
    EXPECT_EQ(clicksA, 1) << "released elsewhere";
    EXPECT_EQ(clicksB, 0) << "not pressed here";
    a->setInteractable(false);
    ui.Click({50, 50});
    EXPECT_EQ(clicksA, 1);
    // The disabled button still counts as being under the pointer; turning it off stops its click,
    // not its hit.
    EXPECT_TRUE(ui.events().IsPointerOverGameObject());
    ui.Pointer({1500, 900}, false);
    EXPECT_FALSE(ui.events().IsPointerOverGameObject());
}

TEST(UIButton, AClickShorterThanAFrameStillClicks) {
    UITestScene ui;
    auto* button = ui.Element("button", {0, 0}, {100, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::Reset();
    // Press and release reach the game between the same two frames, as a quick click on a slow frame does.
    Input::BeginFrame();
    Input::SetMousePosition({50, 50});
    // Both changes arrive before the frame is stepped, so the button is already up when the event
    // system looks. The click can be found only from the recorded press and release, not from the
    // held state.
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    ui.loop.Step(1.0f / 60.0f);
    // A second frame without new input shows that the same press and release are not counted
    // twice.
    Input::BeginFrame();
    ui.loop.Step(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    Input::Reset();
}

TEST(UIEvents, EnterExitAndDragWithPointerData) {
    UITestScene ui;
    auto* area = ui.Element("area", {0, 0}, {500, 500});
    // The probe sits on the parent and the button on the child, so hover and drag events have to
    // travel up from the element under the pointer.
    auto* probe = area->AddComponent<Probe>();
    auto* inner = ui.Element("inner", {0, 0}, {100, 100}, area);
    auto* button = inner->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    ui.Pointer({50, 50}, false);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter"}));
    ui.Pointer({50, 50}, true);
    ui.Pointer({55, 52}, true);  // under the threshold: no drag yet
    ui.Pointer({80, 50}, true);
    ui.Pointer({120, 50}, true);
    ui.Pointer({120, 50}, false);
    // There is one enter although the pointer moves from inner to the bare area at x = 120: it
    // stays within the parent all the time, so no exit is recorded either.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "begin", "drag", "drag", "end"}));
    // The deltas are 80 - 55 = 25 and 120 - 80 = 40, together 65. The first 5 units, moved before
    // the drag began, are not reported.
    EXPECT_FLOAT_EQ(probe->dragged.x, 65);
    EXPECT_EQ(clicks, 0) << "a drag taken by the parent cancels the button's click";
    ui.Pointer({900, 900}, false);
    EXPECT_EQ(probe->events.back(), "exit");
}
