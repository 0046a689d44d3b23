/*
 * Feeds touches and mouse drags into engine::Input, steps the scene a frame at a time and checks
 * what comes out: control values, events, the body's yaw and position. The drag area tests build
 * their own area, which writes to a test control, while the scheme, look and joystick tests use
 * the controls inside the player template. Input fed in a frame is visible to the expectations
 * once that frame has been stepped. Handlers added to the static events capture locals of the
 * test, so they rely on the fixture clearing those events between tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "PlayerFixture.h"
#include "engine/input/OnScreenControls.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "world/player/JoystickControllerUI.h"
#include "world/player/OnScreenAllowedAreaUtility.h"
#include "world/player/OnScreenDragArea.h"

using engine::Input;
using Quarrystone::PeltrowGame::Input::OnScreenAllowedArea;
using Quarrystone::PeltrowGame::Input::OnScreenAllowedAreaUtility;
using Quarrystone::PeltrowGame::Input::OnScreenDragArea;

namespace {
constexpr const char* kLookStick = "<Gamepad>/leftStick";
constexpr const char* kDragControl = "<Gamepad>/testDrag";

glm::vec2 Control(const char* path) {
    return Input::ReadControl(path).value;
}
}  // namespace

class PlayerControlsTest : public PlayerTest {
protected:
    // The path is relative to the template's root; a path that does not resolve gives null, so
    // callers assert on the result before using it.
    engine::GameObject* Find(const char* path) const {
        engine::Transform* found = root->transform().Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // The fields are set after the component is added, so tests step a frame before the first
    // touch. The areas share one control path, so two alive at once would write over each other.
    OnScreenDragArea* MakeDragArea(OnScreenAllowedArea area, glm::vec2 scale = {1, 1}) {
        auto* drag = loop->scene().CreateGameObject("Drag")->AddComponent<OnScreenDragArea>();
        drag->setControlPath(kDragControl);
        drag->_startDragAllowedArea = area;
        drag->_inputScale = scale;
        return drag;
    }
    // The mouse, standing in for a finger: pressed at from, dragged by step per frame, released.
    void MouseDrag(glm::vec2 from, glm::vec2 step, int frames, float delta = kFrame) {
        // Takes frames + 2 frames in all: the press and the release happen without movement, so
        // the distance dragged is exactly step * frames. Four steps of 6 pixels make 24.
        Frame(
            [&] {
                Input::SetMousePosition(from);
                Input::SetMouseButton(0, true);
            },
            delta);
        glm::vec2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            Frame([&] { Input::SetMousePosition(at); }, delta);
        }
        Frame([] { Input::SetMouseButton(0, false); }, delta);
    }
};

TEST(OnScreenAllowedAreaUtility, SidesSplitAtTheMiddleWhichBelongsToNeither) {
    engine::Screen::SetSize(1280, 720);
    struct Case {
        OnScreenAllowedArea area;
        float x;
        bool inside;
    };
    // On a 1280-pixel screen the middle is 640, which both sides reject while half a pixel past it
    // is accepted. The value 3 names no area and must be refused on either half instead of falling
    // through to the whole screen.
    const Case cases[] = {
        {OnScreenAllowedArea::WholeScreen, 0, true},       {OnScreenAllowedArea::WholeScreen, 640, true},
        {OnScreenAllowedArea::LeftSide, 639.5f, true},     {OnScreenAllowedArea::LeftSide, 640, false},
        {OnScreenAllowedArea::LeftSide, 900, false},       {OnScreenAllowedArea::RightSide, 640.5f, true},
        {OnScreenAllowedArea::RightSide, 640, false},      {OnScreenAllowedArea::RightSide, 100, false},
        {static_cast<OnScreenAllowedArea>(3), 100, false}, {static_cast<OnScreenAllowedArea>(3), 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.area) << " at " << c.x);
        EXPECT_EQ(OnScreenAllowedAreaUtility::IsScreenPointInAllowedArea(c.area, {c.x, 300}), c.inside);
    }
}

// One finger drives a drag control from down to up: a second finger is ignored, a resting finger sends
// zero from the next frame on, lifting sends zero and frees the control.
TEST_F(PlayerControlsTest, DragControlFollowsOneFingerAndZeroesWhenItRests) {
    OnScreenDragArea* drag = MakeDragArea(OnScreenAllowedArea::WholeScreen, {2, 0.5f});
    Frame();
    Frame([] { Input::TouchDown(101, {900, 300}); });
    // The finger number is the drag's own bookkeeping, so it is remembered here and not compared
    // with touch id 101; -1 means that no finger is held.
    const int first = drag->currentFinger();
    ASSERT_GE(first, 0);
    Frame([] { Input::TouchDown(102, {1000, 300}); });
    Frame([] { Input::TouchMove(102, {1050, 340}); });
    EXPECT_EQ(drag->currentFinger(), first);
    EXPECT_EQ(Control(kDragControl), glm::vec2(0, 0));

    // Moving by (10, 20) under the scale (2, 0.5) gives (20, 10) on the control, while inputValue
    // keeps the unscaled movement.
    Frame([] { Input::TouchMove(101, {910, 320}); });
    EXPECT_EQ(Control(kDragControl), glm::vec2(20, 10));
    EXPECT_EQ(drag->inputValue(), glm::vec2(10, 20));
    // Several frames are checked because the zero has to hold for as long as the finger rests, not
    // just in the first frame after the move.
    for (int i = 0; i < 3; ++i) {
        Frame();  // the finger rests
        EXPECT_EQ(Control(kDragControl), glm::vec2(0, 0));
        EXPECT_EQ(drag->inputValue(), glm::vec2(0, 0));
    }
    // Movement is measured from the last position, not from where the finger went down: 910 to 900
    // is -10, doubled to -20.
    Frame([] { Input::TouchMove(101, {900, 320}); });
    EXPECT_EQ(Control(kDragControl), glm::vec2(-20, 0));
    Frame([] { Input::TouchUp(101, {900, 320}); });
    EXPECT_EQ(drag->currentFinger(), -1);
    EXPECT_EQ(Control(kDragControl), glm::vec2(0, 0));

    // The control is free again: the other finger can start a new drag once it goes down anew.
    Frame([] { Input::TouchUp(102, {1050, 340}); });
    Frame([] { Input::TouchDown(103, {500, 500}); });
    EXPECT_GE(drag->currentFinger(), 0);
}

// The touch position at the start decides: a refused finger must not begin a drag by moving
// afterwards, so the control stays at zero through the move as well.
TEST_F(PlayerControlsTest, ADragStartsOnlyInsideItsAllowedSide) {
    struct Case {
        OnScreenAllowedArea area;
        float x;
        bool starts;
    };
    const Case cases[] = {
        {OnScreenAllowedArea::LeftSide, 640, false},
        {OnScreenAllowedArea::LeftSide, 639, true},
        {OnScreenAllowedArea::RightSide, 640, false},
        {OnScreenAllowedArea::RightSide, 641, true},
    };
    int finger = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.area) << " at " << c.x);
        OnScreenDragArea* drag = MakeDragArea(c.area);
        Frame();
        // Every case gets a fresh touch id, so no state of an earlier finger carries over.
        const int id = ++finger;
        Frame([&] { Input::TouchDown(id, {c.x, 300}); });
        EXPECT_EQ(drag->currentFinger() >= 0, c.starts);
        Frame([&] { Input::TouchMove(id, {c.x + 5, 300}); });
        EXPECT_EQ(Control(kDragControl), c.starts ? glm::vec2(5, 0) : glm::vec2(0, 0));
        Frame([&] { Input::TouchUp(id, {c.x + 5, 300}); });
        // The old area must be gone before the next case makes its own on the same control, hence
        // the extra frame after Destroy.
        engine::Destroy(drag->gameObject());
        Frame();
    }
}

// The dual-joystick switch: the alternative scheme shows its own group and turns look drags into the
// look input, ignoring the look stick; back in the standard scheme the stick turns again.
TEST_F(PlayerControlsTest, SchemeSwitchSwapsGroupsAndTheLookSource) {
    engine::GameObject* standard = Find("PlayerControls/StandardControls");
    engine::GameObject* alternative = Find("PlayerControls/AlternativeControls");
    ASSERT_TRUE(standard && alternative);
    EXPECT_TRUE(standard->activeSelf());
    EXPECT_FALSE(alternative->activeSelf());
    std::vector<bool> raised;
    PlayerInputSystem::e_OnControllerTypeChanged.Add([&](bool alt) { raised.push_back(alt); });

    input->ChangeControllerType(true);
    EXPECT_TRUE(input->IsAlternativeRotationControllerEnabled());
    EXPECT_FALSE(standard->activeSelf());
    EXPECT_TRUE(alternative->activeSelf());
    Frames(10, [] { Input::WriteControl(kLookStick, {1, 0}); });
    EXPECT_EQ(Yaw(), 0.0f);
    // The stick is centred first, so the yaw measured next can come from the drag alone.
    Frame([] { Input::WriteControl(kLookStick, {0, 0}); });
    MouseDrag({900, 360}, {20, 0}, 5);
    EXPECT_GT(Yaw(), 1.0f);

    input->ChangeControllerType(false);
    EXPECT_TRUE(standard->activeSelf());
    EXPECT_FALSE(alternative->activeSelf());
    // The drag has already turned the body, so the stick's turn is measured as a difference: 180
    // degrees a second for 10 frames of 1/60 s is 30 degrees.
    const float before = Yaw();
    Frames(10, [] { Input::WriteControl(kLookStick, {1, 0}); });
    EXPECT_NEAR(Yaw() - before, 180 * 10 * kFrame, 1e-2f);
    // One event per switch, carrying the new state.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// In the alternative scheme the sensitivity counts twice: the same drag turns four times as far at 2.
TEST_F(PlayerControlsTest, AlternativeLookTurnsWithTheSquareOfTheSensitivity) {
    input->ChangeControllerType(true);
    Frame();
    std::vector<float> turned;
    for (float sensitivity : {1.0f, 2.0f}) {
        input->ChangeRotationSensitivity(sensitivity);
        body->transform().setEulerAngles({0, 0, 0});
        MouseDrag({800, 300}, {6, 0}, 4);
        turned.push_back(Yaw());
    }
    // Without this check a drag that turned nothing would pass the ratio below, as 0 equals 4 * 0.
    ASSERT_GT(turned[0], 0.1f);
    EXPECT_NEAR(turned[1], 4 * turned[0], 1e-3f * turned[1]);
}

// The same drag turns the view as far whatever the frame rate: a drag hands out a distance, not a rate.
TEST_F(PlayerControlsTest, AlternativeLookTurnsAsFarAtAnyFrameRate) {
    input->ChangeControllerType(true);
    Frame();
    std::vector<float> turned;
    // If the turn were multiplied by the frame time, the drag at 15 frames a second would turn
    // four times as far as at 60, and at 120 half as far.
    for (float delta : {1.0f / 60, 1.0f / 15, 1.0f / 120}) {
        body->transform().setEulerAngles({0, 0, 0});
        MouseDrag({800, 300}, {6, 0}, 4, delta);
        turned.push_back(Yaw());
    }
    ASSERT_GT(turned[0], 0.1f);
    EXPECT_NEAR(turned[1], turned[0], 1e-3f * turned[0]);
    EXPECT_NEAR(turned[2], turned[0], 1e-3f * turned[0]);
}

// A drag over the look area counts in screen heights, re-read when the window changes size.
TEST_F(PlayerControlsTest, LookAreaScalesDragsByTheCurrentScreenHeight) {
    input->ChangeControllerType(true);
    Frame();
    std::vector<glm::vec2> deltas;
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Add([&](glm::vec2 d) { deltas.push_back(d); });
    struct Case {
        int height;
        float expected;  // per 12-pixel step
    };
    // A 12-pixel step counts as 300 * 12 / 720 = 5 on the lower screen and 2.5 on one twice as
    // high.
    for (const Case& c : {Case{720, 300.0f * 12 / 720}, Case{1440, 300.0f * 12 / 1440}}) {
        SCOPED_TRACE(c.height);
        engine::Screen::SetSize(1280, c.height);
        // Gives the look area a frame at the new size before the drag; the clear that follows
        // drops whatever was reported up to then.
        Frame();
        deltas.clear();
        MouseDrag({900, 400}, {12, 0}, 3);
        ASSERT_FALSE(deltas.empty());
        // The last reported delta must still be that of a full step, so a closing zero event on
        // release would fail here.
        EXPECT_NEAR(deltas.back().x, c.expected, 1e-4f);
        EXPECT_EQ(deltas.back().y, 0.0f);
    }
}

// The floating joystick jumps under the finger, walks the body while dragged and goes back to rest.
TEST_F(PlayerControlsTest, FloatingJoystickWalksAndReturnsToRest) {
    engine::GameObject* area = Find("PlayerControls/StandardControls/MoveArea");
    ASSERT_NE(area, nullptr);
    auto* joystick = area->GetComponent<JoystickControllerUI>();
    engine::ui::CanvasGroup* ring = joystick->_mainJoystickObject.get();
    ASSERT_NE(ring, nullptr);
    auto* ringRect = ring->GetComponent<engine::ui::RectTransform>();
    const glm::vec2 rest = ringRect->anchoredPosition;
    // Recomputed at every call, because the ring moves during the test.
    auto centre = [&] { return ringRect->ScreenRect().center(); };

    const glm::vec3 start = Position();
    Frame([] {
        Input::SetMousePosition({300, 200});
        Input::SetMouseButton(0, true);
    });
    Frame([] { Input::SetMousePosition({300, 215}); });  // past the drag threshold
    EXPECT_TRUE(joystick->_isDragging);
    EXPECT_FLOAT_EQ(ring->alpha, 0.4f);
    EXPECT_TRUE(ring->interactable);
    // The ring is centred where the press began, not where the finger is now, 15 pixels higher;
    // otherwise the stick would start with no deflection.
    EXPECT_LT(glm::length(centre() - glm::vec2(300, 200)), 0.5f);
    Frames(30, [] { Input::SetMousePosition({300, 400}); });
    // The finger is 200 pixels above the press, yet the input is cut to length 1.
    EXPECT_EQ(input->GetPlayerMovementInput(), glm::vec2(0, 1));
    // The start was taken before the drag began, so the tolerance also absorbs any walking in the
    // frame at height 215.
    EXPECT_NEAR(Position().z - start.z, body->_playerBaseSpeed * 30 * kFrame, 0.1f);

    Frame([] { Input::SetMouseButton(0, false); });
    EXPECT_FALSE(joystick->_isDragging);
    EXPECT_FLOAT_EQ(ring->alpha, 1.0f);
    EXPECT_FALSE(ring->interactable);
    EXPECT_EQ(ringRect->anchoredPosition, rest);
    EXPECT_EQ(input->GetPlayerMovementInput(), glm::vec2(0, 0));

    // Disabled, the joystick ignores drags entirely.
    joystick->HandleInput(false);
    const glm::vec3 resting = Position();
    // Ten steps of 30 pixels go well past the drag threshold, so the joystick stays still because
    // it is disabled and not because the drag is short.
    MouseDrag({300, 200}, {0, 30}, 10);
    EXPECT_FALSE(joystick->_isDragging);
    EXPECT_EQ(ringRect->anchoredPosition, rest);
    EXPECT_EQ(Position(), resting);
}
