#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "PlayerFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/View.h"
#include "ui/BaseUIScreen.h"
#include "world/capabilities/IOperable.h"
#include "world/interaction/InteractionSystem.h"

using engine::Input;
using engine::KeyCode;

namespace {

constexpr const char* kMoveStick = "<Gamepad>/rightStick";
constexpr const char* kLookStick = "<Gamepad>/leftStick";
const glm::vec3 kStart{0, 0.92f, 0};  // the body stands with its capsule on the floor

// Equipment that looks at a fixed point.
class FakeStation : public engine::Component, public Interfaces::IOperable {
public:
    glm::vec3 look{0.0f};
    glm::vec3 OperableLookAt() override { return look; }
    engine::Transform* GetApproachPosition() override { return nullptr; }
    float OperableDistance() override { return 0.8f; }
    float OperableViewLowering() override { return 0.0f; }
    std::vector<ProductData*> GetAvailableProducts() override { return {}; }
    void Enter() override {}
    void Leave() override {}
};

}  // namespace

// Walking: the distance covered in one second and the peak head roll follow the length of the movement
// input, forward and sideways.
TEST_F(PlayerTest, WalkingSpeedAndHeadRollFollowTheInputLength) {
    struct Case {
        const char* name;
        glm::vec2 stick;
        glm::vec3 direction;  // unit direction of travel
        float share;          // of the base speed and of the full roll
    };
    const Case cases[] = {
        {"full forward", {0, 1}, {0, 0, 1}, 1.0f},
        {"half forward", {0, 0.5f}, {0, 0, 1}, 0.5f},
        {"half right", {0.5f, 0}, {1, 0, 0}, 0.5f},
        {"full back", {0, -1}, {0, 0, -1}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        body->transform().setPosition(kStart);
        const glm::vec3 start = Position();
        float peakRoll = 0;
        for (int i = 0; i < 60; ++i) {
            Frame([&] { Input::WriteControl(kMoveStick, c.stick); });
            peakRoll = std::max(peakRoll, std::abs(Roll()));
        }
        Frames(60, [&] { Input::WriteControl(kMoveStick, {0, 0}); });  // the bob settles
        const glm::vec3 moved = Position() - start;
        EXPECT_NEAR(glm::dot(moved, c.direction), body->_playerBaseSpeed * c.share, 0.05f);
        EXPECT_NEAR(glm::length(moved - c.direction * glm::dot(moved, c.direction)), 0.0f, 0.02f);
        EXPECT_NEAR(peakRoll, body->_headBobTargetRotationZ * c.share, 0.05f);
        EXPECT_NEAR(Roll(), 0.0f, 1e-3f);
    }
}

// W walks through the "WASD" composite; the bob rolls to alternate sides; no input moves nothing.
TEST_F(PlayerTest, TheKeyboardWalksAndTheBobAlternatesSides) {
    const glm::vec3 start = Position();
    Frames(30);
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(Roll(), 0.0f);

    float firstSide = 0, secondSide = 0;
    const float bobStep = body->_headBobDurationTime * 0.5f;
    const int framesPerStep = static_cast<int>(std::round(bobStep / kFrame));
    for (int i = 0; i < 2 * framesPerStep; ++i) {
        Frame([] { Input::SetKey(KeyCode::W, true); });
        if (i < framesPerStep)
            firstSide = std::abs(Roll()) > std::abs(firstSide) ? Roll() : firstSide;
        else
            secondSide = std::abs(Roll()) > std::abs(secondSide) ? Roll() : secondSide;
    }
    EXPECT_LT(firstSide * secondSide, 0.0f) << firstSide << " then " << secondSide;
    EXPECT_NEAR(Position().z - start.z, body->_playerBaseSpeed * 2 * framesPerStep * kFrame, 0.05f);
    Frame([] { Input::SetKey(KeyCode::W, false); });
    const glm::vec3 stopped = Position();
    Frames(10);
    EXPECT_EQ(Position(), stopped);
}

// Looking up and down stops at the pitch limit; turning is on the body, never on the camera.
TEST_F(PlayerTest, PitchStaysWithinTheLimitAndYawTurnsTheBody) {
    body->_yLookMaxAngle = 60;
    struct Case {
        const char* name;
        glm::vec2 stick;
        float pitch;
    };
    for (const Case& c : {Case{"up", {0, 1}, -60}, Case{"down", {0, -1}, 60}}) {
        SCOPED_TRACE(c.name);
        Frames(90, [&] { Input::WriteControl(kLookStick, c.stick); });
        EXPECT_NEAR(Pitch(), c.pitch, 1e-3f);
    }
    Frames(1, [] { Input::WriteControl(kLookStick, {0, 0}); });
    const float before = Yaw();
    Frame([] { Input::WriteControl(kLookStick, {1, 0}); });
    EXPECT_NEAR(Yaw() - before, input->RotationInputSensitivity() * kFrame, 1e-3f);
    EXPECT_NEAR(body->CameraTransform()->localEulerAngles().y, 0.0f, 1e-3f);
}

// The standard scheme's turn grows with the sensitivity setting once.
TEST_F(PlayerTest, StandardLookTurnsInProportionToTheSensitivity) {
    for (float sensitivity : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(sensitivity);
        input->ChangeRotationSensitivity(sensitivity);
        EXPECT_FLOAT_EQ(input->InnerRotationFactor(), sensitivity);
        body->transform().setEulerAngles({0, 0, 0});
        Frames(10, [] { Input::WriteControl(kLookStick, {0.5f, 0}); });
        EXPECT_NEAR(Yaw(), 180 * sensitivity * 0.5f * 10 * kFrame, 1e-2f);
    }
}

// A locked body neither walks nor looks.
TEST_F(PlayerTest, LockedControlsStopWalkingAndLooking) {
    body->LockControls();
    const glm::vec3 start = Position();
    Frames(20, [] {
        Input::SetKey(KeyCode::W, true);
        Input::WriteControl(kLookStick, {1, 1});
    });
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(Yaw(), 0.0f);
    body->UnlockControls();
    Frames(20, [] {
        Input::SetKey(KeyCode::W, true);
        Input::WriteControl(kLookStick, {0, 0});
    });
    EXPECT_GT(glm::length(Position() - start), 0.5f);
}

// Scripted moves last between a quarter and three quarters of a second, whatever the distance.
TEST_F(PlayerTest, ScriptedMoveDurationsAreClamped) {
    struct Case {
        const char* name;
        glm::vec3 target;
        glm::vec3 lookAt;
        float duration;
    };
    const Case cases[] = {
        {"ten metres", kStart + glm::vec3(0, 0, 10), {0, 1.7f, 20}, 0.75f},
        {"one centimetre facing the target", kStart + glm::vec3(0, 0, 0.01f), {0, 1.7f, 5}, 0.25f},
        {"a metre and a half", kStart + glm::vec3(0, 0, 1.5f), {0, 1.7f, 5}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        body->transform().setPosition(kStart);
        body->transform().setEulerAngles({0, 0, 0});
        body->MoveToAndLookAt(c.target, c.lookAt);
        float elapsed = 0;
        const float step = 0.01f;
        while (engine::Tweens::IsTweening(&body->transform()) && elapsed < 2.0f) {
            Frame({}, step);
            elapsed += step;
        }
        EXPECT_NEAR(elapsed, c.duration, step * 1.5f);
        EXPECT_LT(glm::length(Position() - c.target), 1e-3f);
    }
}

// Standing at equipment locks the body and hides the controls; leaving unlocks and shows them, leaves the
// body where it stood and gives the camera's yaw to the body.
TEST_F(PlayerTest, SteppingIntoAndOutOfEquipment) {
    ASSERT_TRUE(hub->ControlsView);  // handed over by the player manager
    auto* controls = hub->ControlsView->GetComponent<engine::ui::View>();
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->IsVisibleOrShowing());

    auto* station = loop->scene().CreateGameObject("Station")->AddComponent<FakeStation>();
    station->look = {3, 1.2f, 4};
    PlayerManager* players = PlayerManager::Instance.get();
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->PlayerObject(), body);
    auto* interaction = InteractionSystem::Instance.get();
    ASSERT_NE(interaction, nullptr);
    const glm::vec3 standing = interaction->CalculateApproachPoint(station);

    players->MovePlayerToFixedPosition(station, true);
    EXPECT_TRUE(body->inputLocked);
    EXPECT_FALSE(controls->IsVisibleOrShowing());
    Frames(60);
    EXPECT_LT(glm::length(Position() - standing), 1e-3f);
    const glm::vec3 toStation = glm::normalize(station->look - body->CameraTransform()->position());
    EXPECT_GT(glm::dot(body->CameraTransform()->forward(), toStation), 0.999f);
    EXPECT_NEAR(body->CameraTransform()->localEulerAngles().y, 0.0f, 1e-3f);

    body->transform().setEulerAngles({0, 0, 0});  // looked away meanwhile
    players->MovePlayerToFixedPosition(station, false);
    EXPECT_FALSE(body->inputLocked);
    EXPECT_TRUE(controls->IsVisibleOrShowing());
    Frames(60);
    EXPECT_LT(glm::length(Position() - standing), 1e-3f);
    EXPECT_GT(glm::dot(body->CameraTransform()->forward(), toStation), 0.999f);
    EXPECT_NEAR(body->CameraTransform()->localEulerAngles().y, 0.0f, 1e-3f);
    // Walking goes where the camera looks.
    const glm::vec3 before = Position();
    Frames(30, [] { Input::SetKey(KeyCode::W, true); });
    glm::vec3 walked = Position() - before;
    walked.y = 0;
    glm::vec3 looked = toStation;
    looked.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(walked), glm::normalize(looked)), 0.999f);
}

TEST_F(PlayerTest, HoldingPoseWidensAndPushesTheCapsule) {
    engine::CharacterController* capsule = body->_controller.get();
    ASSERT_NE(capsule, nullptr);
    struct Case {
        bool holding;
        float centreZ;
        float radius;
    };
    for (const Case& c : {Case{true, 0.4f, 0.4f}, Case{false, 0.0f, 0.3f}}) {
        body->PrepareForGrabbed(c.holding);
        EXPECT_FLOAT_EQ(capsule->center.z, c.centreZ);
        EXPECT_FLOAT_EQ(capsule->radius, c.radius);
        EXPECT_FLOAT_EQ(capsule->center.y, 0.0f);
    }
}

// A throw switches the body's collider off for half a second, during which the body does not walk; a body
// deactivated meanwhile gets its collider back when it wakes.
TEST_F(PlayerTest, ThrowLetsObjectsPassForHalfASecond) {
    ASSERT_EQ(body->collid.get(), body->_controller.get());
    body->HandleThrow();
    const glm::vec3 start = Position();
    Frames(27, [] { Input::SetKey(KeyCode::W, true); });  // 0.45 s
    EXPECT_FALSE(body->collid->enabled());
    EXPECT_EQ(Position(), start);
    Frames(6, [] { Input::SetKey(KeyCode::W, true); });
    EXPECT_TRUE(body->collid->enabled());
    EXPECT_GT(Position().z, start.z);

    body->HandleThrow();
    Frames(6);
    body->gameObject()->SetActive(false);
    Frames(60);
    EXPECT_FALSE(body->collid->enabled());
    body->gameObject()->SetActive(true);
    EXPECT_TRUE(body->collid->enabled());
}
