/*
 * Feeds made-up key, mouse and touch events into the static Input state and checks what polling,
 * control paths and action assets read back. BeginFrame opens a frame: press and release edges and
 * movement deltas belong to the events that follow it, while held keys carry over. The mouse's
 * left button also shows up as a touch, sharing the touch list with real fingers. Actions sit on
 * top and read the same state, so a key, a pointer or an on-screen stick can drive them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/OnScreenControls.h"

using namespace engine;

namespace {

// Input is static, so a key or finger left down would carry into the next test; it is reset on
// both sides of each one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// Broken holds two bindings that cannot load, an unknown composite and a bare number. Each costs
// one "skipped" error, and the other actions still load.
const char* kControls = R"({"maps": [{"name": "Player", "actions": [
    {"name": "Move", "type": "Value", "bindings": [
        {"composite": "2DVector", "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a",
         "right": "<Keyboard>/d"},
        {"path": "<Gamepad>/leftStick"}]},
    {"name": "Look", "bindings": [{"path": "<Pointer>/delta", "scale": 0.5}]},
    {"name": "Tap", "type": "Button", "bindings": [{"path": "<Pointer>/press"}, {"path": "<Keyboard>/space"}]},
    {"name": "Broken", "bindings": [{"composite": "Spiral"}, 7]}]}]})";

}  // namespace

TEST_F(InputTest, KeysAndButtonsHaveFrameEdges) {
    Input::BeginFrame();
    Input::SetKey(KeyCode::W, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // Pressed and released within one frame: both edges, not held.
    Input::SetMouseButton(1, true);
    // Edges are kept apart from the held state: the release clears the hold but must not erase the
    // press seen in the same frame.
    Input::SetMouseButton(1, false);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
    // W is still held here, so releasing everything also gives it an up edge, and code waiting for
    // the release is not left hanging.
    Input::ReleaseAll();  // focus lost
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputTest, MouseStandsInForAFingerNextToRealTouches) {
    Input::BeginFrame();
    Input::SetMousePosition({100, 100});
    Input::SetMouseButton(0, true);
    // 555 is the caller's id. Readers see small finger ids instead: 0 for the mouse, pressed
    // first, and 1 for this finger.
    Input::TouchDown(555, {400, 300});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::BeginFrame();
    Input::SetMousePosition({110, 95});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, -5));
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(10, -5));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // An ended touch stays in the list until the next BeginFrame, so index 1 is still valid here
    // and the count drops to 1 only afterwards.
    Input::TouchUp(555, {420, 300});
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // A new finger takes the lowest free id again.
    Input::TouchDown(777, {1, 1});
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // The mouse and finger 777 are already down and each id is new, so this overruns the limit;
    // the surplus fingers are dropped.
    for (int i = 0; i < Input::kMaxTouches + 3; ++i) Input::TouchDown(1000 + i, {0, 0});
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
    LogCapture log;
    Input::GetTouch(99);
    EXPECT_EQ(log.Count(LogLevel::Error, "out of range"), 1);
}

TEST_F(InputTest, ATapWithinOneFrameShowsItsPressBeforeItsEnd) {
    struct Case {
        const char* name;
        std::function<void()> down, up;
    };
    const Case cases[] = {
        {"finger",
         [] {
             Input::TouchDown(9, {30, 40});
         },
         [] {
             Input::TouchUp(9, {30, 40});
         }},
        {"mouse", [] { Input::SetMouseButton(0, true); }, [] { Input::SetMouseButton(0, false); }},
    };
    for (const Case& c : cases) {
        // The fixture resets once per test, not per case, so the mouse case needs its own clean
        // start.
        Input::Reset();
        Input::BeginFrame();
        Input::SetMousePosition({30, 40});
        c.down();
        // Both events arrive in frame 1, yet the touch reads Began there, Ended in frame 2 and is
        // gone in frame 3. Code that polls once per frame would otherwise miss the press.
        c.up();
        ASSERT_EQ(Input::touchCount(), 1) << c.name;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << c.name;
        EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 40)) << c.name;
        Input::BeginFrame();
        ASSERT_EQ(Input::touchCount(), 1) << c.name;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << c.name;
        Input::BeginFrame();
        EXPECT_EQ(Input::touchCount(), 0) << c.name;
    }
}

TEST_F(InputTest, ActionMapsReadCompositesControlsAndOnScreenSticks) {
    LogCapture log;
    auto asset = InputActionAsset::FromJson(kControls);
    ASSERT_TRUE(asset);
    EXPECT_EQ(log.Count(LogLevel::Error, "skipped"), 2);
    InputAction* move = asset->FindAction("Player/Move");
    InputAction* look = asset->FindAction("Look");
    InputAction* tap = asset->FindAction("Tap");
    ASSERT_TRUE(move && look && tap);
    EXPECT_EQ(asset->FindAction("Player/Nothing"), nullptr);

    Input::SetKey(KeyCode::W, true);
    EXPECT_EQ(move->ReadVector2(), glm::vec2(0.0f));  // disabled actions read nothing
    Loop loop;
    asset->Enable();
    // The handlers are added before the first Step, and started must fire once although two keys
    // are down.
    int started = 0, canceled = 0;
    move->started.Add([&](InputAction&) { ++started; });
    move->canceled.Add([&](InputAction&) { ++canceled; });

    // W is still down from before Enable, so up (0, 1) and right (1, 0) combine, scaled back to
    // length 1: 0.7071 on each axis.
    Input::SetKey(KeyCode::D, true);
    glm::vec2 diagonal = move->ReadVector2();
    EXPECT_NEAR(diagonal.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(diagonal.y, 0.7071f, 1e-4f);
    loop.Step(0.02f);
    EXPECT_EQ(started, 1);
    Input::SetKey(KeyCode::W, false);
    Input::SetKey(KeyCode::D, false);
    loop.Step(0.02f);
    EXPECT_EQ(canceled, 1);

    // An on-screen stick writes the gamepad stick the action also reads.
    auto* stick = loop.scene().CreateGameObject("Joystick")->AddComponent<OnScreenStick>();
    stick->movementRange = 100;
    stick->Begin({200, 200});
    // The offset from the start is (30, -40); divided by the range of 100 it gives (0.3, -0.4).
    // The next drag is 400 to the right and is cut to length 1.
    stick->Drag({230, 160});
    EXPECT_EQ(move->ReadVector2(), glm::vec2(0.3f, -0.4f));
    stick->Drag({600, 200});
    EXPECT_EQ(move->ReadVector2(), glm::vec2(1.0f, 0.0f));
    stick->gameObject()->SetActive(false);  // letting go when hidden
    EXPECT_EQ(move->ReadVector2(), glm::vec2(0.0f));

    Input::BeginFrame();
    Input::SetMousePosition({10, 10});
    // The first position after a reset adds no movement, so the delta is (20, 4), and the
    // binding's scale of 0.5 makes it (10, 2).
    Input::SetMousePosition({30, 14});
    EXPECT_EQ(look->ReadVector2(), glm::vec2(10, 2));
    Input::SetKey(KeyCode::Space, true);
    EXPECT_TRUE(tap->WasPressedThisFrame());
    EXPECT_TRUE(tap->IsPressed());
    // Space is still held, so it is the disabling alone that makes the action read as released.
    asset->Disable();
    EXPECT_FALSE(tap->IsPressed());
    EXPECT_FALSE(InputActionAsset::FromJson("{\"maps\": 3}"));
    // Touch paths by index; nonsense indices read nothing.
    Input::TouchDown(42, {7, 8});
    EXPECT_EQ(Input::ReadControl("<Touchscreen>/touch0/position").value, glm::vec2(7, 8));
    // Eleven digits do not fit a 32-bit int, and the path after it has a letter behind its digit;
    // neither may end up at a real touch.
    EXPECT_EQ(Input::ReadControl("<Touchscreen>/touch99999999999/position").value, glm::vec2(0.0f));
    EXPECT_EQ(Input::ReadControl("<Touchscreen>/touch1x/press").value, glm::vec2(0.0f));
}
