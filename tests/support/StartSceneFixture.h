#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/storage/Database.h"

namespace engine {
class Component;
namespace ui {
class RectTransform;
}
}  // namespace engine
class PlayerObject;

// The start scene over a data folder of the test's own, played through the mouse: frames of input, taps at
// screen points, on interface widgets and on world points where the player's camera shows them.
class StartSceneFixture : public ::testing::Test {
protected:
    // An empty data folder named after the test; static events and input cleared.
    void SetUp() override;
    // The scene closed, statics and input cleared, the folder removed.
    void TearDown() override;

public:
    // Writes slot 0: a new game of a returning player (one run before this one) changed by edit.
    void SeedSave(const std::function<void(engine::Database&)>& edit = {}) const;
    // Closes any scene and loads the start scene over whatever the data folder holds; false when it fails.
    [[nodiscard]] bool LoadScene();

    // Frames with the input begun afresh each frame and nothing pressed or moved.
    void Frames(int count, float delta = 1.0f / 60.0f);
    // One frame with the mouse at the point and its button held or not.
    void Frame(bool pressed = false, glm::vec2 pointer = {640, 360});
    // The mouse moved to the point, pressed for a few frames and released there, then after frames.
    void Tap(glm::vec2 point, int after = 20);
    // A tap where the aim rests: the middle of the player's camera.
    void TapCentre(int after = 20);
    glm::vec2 Centre() const;
    // A tap at the world point where the player's camera shows it; a failure when it is behind the camera.
    void TapWorld(const glm::vec3& world);
    // The interface element of that name under the component (hidden ones too); a failure when none.
    engine::ui::RectTransform* Widget(const engine::Component* under, const std::string& name);
    // A tap at the middle of the named element under the component.
    void TapWidget(const engine::Component* under, const std::string& name);
    // The player's body; none before the scene has made it.
    PlayerObject* Body() const;

    std::filesystem::path folder;
    std::unique_ptr<engine::Loop> loop;
};
