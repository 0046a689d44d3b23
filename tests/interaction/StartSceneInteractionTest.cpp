#include <gtest/gtest.h>

#include <cstdlib>

#include <glm/geometric.hpp>

#include "../game/GameFixture.h"
#include "../support/SceneScreenshot.h"
#include "../support/StartSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/LocalizationManager.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"

// The start scene of a returning player (the game opens on the in-game screen) with a stand on the Default
// layer in front of the eye and a crate on it under the aim.
class StartSceneInteraction : public StartSceneFixture {
protected:
    void SetUp() override {
        StartSceneFixture::SetUp();
        SeedSave();
        ASSERT_TRUE(LoadScene());
        for (int i = 0; i < 90; ++i) Frame(false);
        interaction = InteractionSystem::Instance.get();
        ASSERT_TRUE(interaction && interaction->RayStart && interaction->RayPoint &&
                    interaction->PlayerCamera && interaction->GrabPosition);
        ASSERT_FALSE(interaction->inputLocked);
        body = PlayerManager::Instance ? PlayerManager::Instance->PlayerObject() : nullptr;
        ASSERT_NE(body, nullptr);

        const glm::vec3 eye = interaction->RayStart->position();
        ahead = interaction->RayPoint->position() - eye;
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        const glm::vec3 spot = eye + ahead * 1.4f;
        engine::GameObject* stand =
            engine::Primitives::Create(loop->scene(), engine::PrimitiveType::Cube, "Stand");
        stand->transform().setPosition({spot.x, (eye.y - 0.2f) / 2.0f, spot.z});
        stand->transform().setLocalScale({0.6f, eye.y - 0.2f, 0.6f});
        stand->AddComponent<engine::BoxCollider>();
        engine::GameObject* crateObject =
            engine::Primitives::Create(loop->scene(), engine::PrimitiveType::Cube, "Crate");
        crateObject->setLayer(6);
        crateObject->transform().setPosition({spot.x, eye.y, spot.z});
        crateObject->transform().setLocalScale(glm::vec3(0.4f));
        crateObject->AddComponent<engine::BoxCollider>();
        crateObject->AddComponent<engine::Rigidbody>();
        crate = crateObject->AddComponent<GrabbedObject>();
        for (int i = 0; i < 30; ++i) Frame(false);
    }

    InteractionSystem* interaction = nullptr;
    PlayerObject* body = nullptr;
    GrabbedObject* crate = nullptr;
    glm::vec3 ahead{0.0f};
};

// The player aims at the crate, taps it into the hand, walks sideways with it, throws it, and it lands on the
// floor ahead of where the player stood.
TEST_F(StartSceneInteraction, AimTapHoldWalkAndThrow) {
    ASSERT_EQ(interaction->toInteract.get(), crate);
    EXPECT_TRUE(crate->IsOutlined());
    Frame(true);
    Frame(false);
    ASSERT_EQ(interaction->GetGrabbedObject(), crate);
    for (int i = 0; i < 30; ++i) Frame(false);
    EXPECT_LT(glm::distance(crate->transform().position(), interaction->GrabPosition->position()), 0.05f);

    // Walk one second to the right; the crate goes along in the hand.
    const glm::vec3 before = body->transform().position();
    engine::Input::SetKey(engine::KeyCode::D, true);
    for (int i = 0; i < 60; ++i) Frame(false);
    engine::Input::SetKey(engine::KeyCode::D, false);
    for (int i = 0; i < 10; ++i) Frame(false);
    const glm::vec3 walked = body->transform().position();
    EXPECT_GT(glm::length(glm::vec2(walked.x - before.x, walked.z - before.z)), 1.0f);
    EXPECT_LT(glm::distance(crate->transform().position(), interaction->GrabPosition->position()), 0.05f);

    // Thrown the way the throw button does it, the crate flies ahead and settles on the floor.
    const glm::vec3 from = crate->transform().position();
    interaction->PerformAction(ActionType::THROW);
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    for (int i = 0; i < 240; ++i) Frame(false);
    const glm::vec3 landed = crate->transform().position();
    const float forward =
        glm::dot(glm::vec2(landed.x - from.x, landed.z - from.z), glm::vec2(ahead.x, ahead.z));
    EXPECT_GT(forward, 1.5f);
    EXPECT_NEAR(landed.y, 0.2f, 0.1f);
    EXPECT_TRUE(crate->CanInteract);
}

// The crate tapped into the hand puts its throw button up at the right edge; a mouse click on the button (not
// on the aim) throws the crate and the button goes away.
TEST_F(StartSceneInteraction, TheHeldCrateIsThrownWithItsButton) {
    MainUIManager* hub = GameManager::Instance->MainUIManager();
    ASSERT_TRUE(hub && hub->ActionsScreen && hub->ActionsScreen->IsVisible());
    ActionsScreen* screen = hub->ActionsScreen.get();
    ASSERT_FALSE(screen->ActionButtons.empty());
    EXPECT_FALSE(screen->ActionContainer->activeSelf()) << "nothing held, nothing offered";
    Frame(true);
    Frame(false);
    ASSERT_EQ(interaction->GetGrabbedObject(), crate);
    Frame(false);
    ActionButton* button = screen->ActionButtons[0].get();
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_EQ(button->ActionName->text(), LocalizationManager::GetLocalizedString("ACTION_THROW"));
    for (size_t i = 1; i < screen->ActionButtons.size(); ++i)
        EXPECT_FALSE(screen->ActionButtons[i]->gameObject()->activeSelf());

    const engine::ui::Rect rect = button->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const glm::vec2 at = rect.center();
    EXPECT_GT(at.x, 640 + 200) << "at the right, away from the aim";
    // Drawn over the store: the button's blue covers much of its place in the picture.
    // GROCELLA_TEST_SCREENSHOT_ACTIONS names a PNG file to write the picture to.
    if (const auto image = ScenePicture(*loop); !image.empty()) {
        if (const char* out = std::getenv("GROCELLA_TEST_SCREENSHOT_ACTIONS"))
            engine::Screenshot::WritePng(out, kScenePictureWidth, kScenePictureHeight, image);
        int blue = 0, all = 0;
        for (int y = static_cast<int>(rect.min().y); y < static_cast<int>(rect.max().y); ++y)
            for (int x = static_cast<int>(rect.min().x); x < static_cast<int>(rect.max().x); ++x, ++all) {
                const uint8_t* p =
                    &image[(static_cast<size_t>(kScenePictureHeight - 1 - y) * kScenePictureWidth + x) * 4];
                if (p[2] > 160 && p[0] < 90 && p[1] > 80 && p[1] < 170) ++blue;
            }
        EXPECT_GT(blue, all / 3) << blue << " of " << all;
    }
    for (int i = 0; i < 3; ++i) Frame(true, at);
    Frame(false, at);
    EXPECT_EQ(interaction->GetGrabbedObject(), crate) << "the click comes after the release animation";
    for (int i = 0; i < 12; ++i) Frame(false, at);
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    EXPECT_FALSE(screen->ActionContainer->activeSelf());
    for (int i = 0; i < 120; ++i) Frame(false, at);
    EXPECT_GT(glm::dot(crate->transform().position() - interaction->RayStart->position(), ahead), 1.5f)
        << "thrown ahead, not picked up again by the click";
}

// What the player sees while aiming at the crate: a green outline around it in the middle of the picture and
// the action on the info line. GROCELLA_TEST_SCREENSHOT_AIM names a PNG file to write the picture to.
TEST_F(StartSceneInteraction, TheAimedCrateIsOutlinedWithItsInfoLine) {
    ASSERT_EQ(interaction->toInteract.get(), crate);
    auto* game = GameManager::Instance.get();
    MainUIManager* hub = game ? game->MainUIManager() : nullptr;
    ASSERT_TRUE(hub && hub->BottomMessageScreen);
    EXPECT_TRUE(hub->BottomMessageScreen->infoShown());
    EXPECT_EQ(hub->BottomMessageScreen->shownText(),
              LocalizationManager::GetLocalizedString("ACTION_PICK_UP"));

    const auto image = ScenePicture(*loop);
    if (image.empty()) GTEST_SKIP() << "no OpenGL 3.3 context here";
    ASSERT_EQ(image.size(), static_cast<size_t>(kScenePictureWidth) * kScenePictureHeight * 4);
    if (const char* out = std::getenv("GROCELLA_TEST_SCREENSHOT_AIM"))
        engine::Screenshot::WritePng(out, kScenePictureWidth, kScenePictureHeight, image);
    // Pure outline green around the middle of the picture, and none far from it.
    auto green = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &image[(static_cast<size_t>(y) * kScenePictureWidth + x) * 4];
                if (p[1] > 200 && p[0] < 60 && p[2] < 60) ++count;
            }
        return count;
    };
    EXPECT_GT(green(440, 160, 840, 560), 100);
    EXPECT_EQ(green(0, 0, 200, 200), 0);
}
