#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/input/PlayerControlsInput.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "ui/tutorial/ControlsTutorialScreen.h"
#include "world/player/PlayerInputSystem.h"

// The controls lesson with the player's input system reading the real keys and sticks.
class ControlsTutorialTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        TutorialTest::TearDown();
    }
    void Begin(bool dragScheme) {
        Start([&] {
            loop->scene().CreateGameObject("Input")->AddComponent<PlayerInputSystem>();
            dragPage = loop->scene().CreateGameObject("DragPage", &controls->transform());
            movePage = loop->scene().CreateGameObject("MovePage", &controls->transform());
            controls->DragScreen = dragPage;
            controls->MoveScreen = movePage;
            first = Probe("TUTORIAL_STEP_OPEN_STORE");
        });
        PlayerInputSystem::Instance->ChangeControllerType(dragScheme);
        controls->Show();
        Frame();
    }
    // One frame of input: keys held, the look stick pushed, a drag on the look area.
    void Frame(bool walk = false, glm::vec2 stick = {0, 0}, bool drag = false) {
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::KeyCode::W, walk);
        engine::Input::WriteControl("<Gamepad>/leftStick", stick);
        if (drag) PlayerControlsInput::LookDragged.Raise({3, 1});
        loop->Step(1.0f / 60.0f);
    }
    engine::GameObject* dragPage = nullptr;
    engine::GameObject* movePage = nullptr;
    ProbeStep* first = nullptr;
};

// A player who keeps looking passes to the move page once, a second after the first look, with either look
// scheme; moving then finishes the lesson, which hides a second later and starts the tutorial.
TEST_F(ControlsTutorialTest, LookThenMoveStartsTheTutorial) {
    for (const bool dragScheme : {true, false}) {
        SCOPED_TRACE(dragScheme ? "drag scheme" : "stick scheme");
        TearDown();
        SetUp();
        Begin(dragScheme);
        EXPECT_TRUE(dragPage->activeSelf());
        EXPECT_FALSE(movePage->activeSelf());
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(controls->state, ControlsTutorialState::NONE) << "waits for a look";
        Frame(true);
        EXPECT_EQ(controls->state, ControlsTutorialState::NONE) << "moving first does not count";
        int movePageFrames = 0;
        for (int i = 0; i < 90; ++i) {
            Frame(false, dragScheme ? glm::vec2(0) : glm::vec2(0.8f, 0), dragScheme);
            if (controls->state == ControlsTutorialState::MOVE && movePageFrames++ == 0) {
                EXPECT_GE(i, 60) << "a second after the first look";
                EXPECT_LE(i, 62);
            }
        }
        EXPECT_EQ(controls->state, ControlsTutorialState::MOVE);
        EXPECT_FALSE(dragPage->activeSelf());
        EXPECT_TRUE(movePage->activeSelf());
        EXPECT_FALSE(PlayerControlsInput::LookDragged.HasListeners() &&
                     controls->state == ControlsTutorialState::NONE);
        Frame(true);
        EXPECT_EQ(controls->state, ControlsTutorialState::DONE);
        for (int i = 0; i < 55; ++i) Frame();
        EXPECT_TRUE(controls->IsVisible());
        EXPECT_EQ(first->activations, 0);
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_FALSE(controls->IsVisible());
        EXPECT_EQ(first->activations, 1);
        EXPECT_TRUE(tutorial->tutorialVisible);
    }
}

// A player already pushing the movement control when the move page shows finishes the lesson in that same
// frame.
TEST_F(ControlsTutorialTest, MovingWhenTheMovePageShowsFinishesAtOnce) {
    Begin(true);
    Frame(true, {0, 0}, true);
    EXPECT_EQ(controls->state, ControlsTutorialState::DRAG);
    ControlsTutorialState seen = ControlsTutorialState::DRAG;
    while (seen == ControlsTutorialState::DRAG) {
        Frame(true);
        seen = controls->state;
    }
    EXPECT_EQ(seen, ControlsTutorialState::DONE) << "the move page was passed within the frame it showed";
    EXPECT_TRUE(movePage->activeSelf());
    for (int i = 0; i < 65; ++i) Frame();
    EXPECT_FALSE(controls->IsVisible());
    EXPECT_EQ(first->activations, 1);
}
