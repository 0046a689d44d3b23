#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "GameFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneFile.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"

// The start scene as the headless run builds it: holding W for one second of game time carries the body
// its walking speed further into the store, and holding it on stops the body at the back wall.
TEST(HeadlessWalk, WWalksTheBaseSpeedInASecondAndTheBackWallStopsIt) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("grocella-walk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
    GameTest::ClearStaticEvents();
    engine::AudioMixer::Instance().UseNullBackend();
    engine::Input::Reset();
    {
        engine::Loop loop;
        ASSERT_TRUE(engine::SceneFile::Load(loop.scene(), "scenes/Store.json"));
        constexpr float kFrame = 1.0f / 60.0f;
        auto frames = [&](int count, bool walk) {
            for (int i = 0; i < count; ++i) {
                engine::Input::BeginFrame();
                engine::Input::SetKey(engine::KeyCode::W, walk);
                loop.Step(kFrame);
            }
        };
        frames(30, false);  // the game comes up
        ASSERT_TRUE(PlayerManager::Instance && PlayerManager::Instance->PlayerObject());
        PlayerObject* body = PlayerManager::Instance->PlayerObject();
        const glm::vec3 start = body->transform().position();

        frames(60, true);
        const glm::vec3 walked = body->transform().position() - start;
        EXPECT_NEAR(walked.z, body->_playerBaseSpeed, 0.05f);
        EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
        EXPECT_NEAR(walked.y, 0.0f, 0.03f);

        frames(300, true);
        const float backWallFace = 10.0f;
        const float z = body->transform().position().z;
        EXPECT_LT(z, backWallFace - body->_controller->radius + 1e-3f);
        EXPECT_GT(z, backWallFace - body->_controller->radius - 0.05f);
    }
    engine::Input::Reset();
    GameTest::ClearStaticEvents();
    engine::DataFolder::Set({});
    std::filesystem::remove_all(folder);
}
