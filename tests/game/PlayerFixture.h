/*
 * Sets up a fresh scene with a floor, a UI hub and the player template for every test, and offers
 * helpers that step it and read the body's pose. Input, screen size and the two events are static
 * state, so they are reset both before and after a test.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateRef.h"
#include "engine/window/Screen.h"
#include "ui/MainUIManager.h"
#include "world/player/ControllerRotationAreaUI.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"

// The player template over a wide floor in a 1280x720 screen, driven frame by frame through engine::Input.
class PlayerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The hub exists before the player is instantiated, since the player manager hands it the
    // controls view. A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override {
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        ClearEvents();
        loop = std::make_unique<engine::Loop>();
        Box("Floor", {0, -0.05f, 0}, {40, 0.1f, 40});
        hub = loop->scene().CreateGameObject("Hub")->AddComponent<MainUIManager>();
        root = engine::Instantiate(engine::TemplateRef{"prefabs/Player.json"});
        ASSERT_NE(root, nullptr);
        body = loop->scene().FindObjectOfType<PlayerObject>();
        input = PlayerInputSystem::Instance.get();
        ASSERT_TRUE(body && input && body->CameraTransform() && body->_playerHeadTransform);
        Frame();  // starts run
    }

    void TearDown() override {
        // The scene goes first; the raw pointers below belong to it and dangle from here on.
        loop.reset();
        ClearEvents();
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
    }

    static void ClearEvents() {
        PlayerInputSystem::e_OnControllerTypeChanged.Clear();
        ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Clear();
    }

    // The position is the box's centre: the floor, 0.1 thick at -0.05, has its top at 0.
    engine::GameObject* Box(const char* name, glm::vec3 position, glm::vec3 size) {
        engine::GameObject* box = loop->scene().CreateGameObject(name);
        box->transform().setPosition(position);
        box->AddComponent<engine::BoxCollider>()->size = size;
        return box;
    }

    // One frame: the platform's input of the frame is fed first, as the window does.
    void Frame(const std::function<void()>& feed = {}, float delta = kFrame) {
        engine::Input::BeginFrame();
        // Calling an empty std::function would throw, and frames without input pass one.
        if (feed) feed();
        loop->Step(delta);
    }
    // The feed runs again in every frame, so held keys and sticks are written anew.
    void Frames(int count, const std::function<void()>& feed = {}, float delta = kFrame) {
        for (int i = 0; i < count; ++i) Frame(feed, delta);
    }

    // Camera pitch and head roll in -180..180.
    float Pitch() const { return Utils::GetEuler360Rotation(body->CameraTransform()->eulerAngles().x); }
    // Turns past 180 degrees wrap to negative values, so tests keep their turns smaller.
    float Yaw() const { return Utils::GetEuler360Rotation(body->transform().eulerAngles().y); }
    float Roll() const {
        return Utils::GetEuler360Rotation(body->_playerHeadTransform->localEulerAngles().z);
    }
    glm::vec3 Position() const { return body->transform().position(); }

    std::unique_ptr<engine::Loop> loop;
    MainUIManager* hub = nullptr;  // the screen hub, which hides and shows the on-screen controls
    engine::GameObject* root = nullptr;
    PlayerObject* body = nullptr;
    PlayerInputSystem* input = nullptr;
};
