#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CustomersFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A bubble over a target in front of the player's camera.
class EmojiBubbleTest : public CustomersTest {
protected:
    void SetUp() override {
        CustomersTest::SetUp();
        engine::GameObject* eye = loop->scene().CreateGameObject("Eye");
        eye->transform().setPosition({0, 1.6f, -5});
        camera = eye->AddComponent<engine::Camera>();
        interaction->PlayerCamera = camera;
        target = Child("Target", nullptr, {0, 1.6f, 0});
        bubble = emojis->CreateEmojiBubble(target, false);
        Frames(1);
    }
    float Scale() const { return bubble->transform().localScale().x; }

    engine::Camera* camera = nullptr;
    engine::Transform* target = nullptr;
    EmojiBubble* bubble = nullptr;
};

// The registry as shipped has one row for every kind the game shows, and the moods a customer may have.
TEST_F(EmojiBubbleTest, TheShippedRegistryIsSound) {
    EXPECT_TRUE(emojis->CheckRegistries());
    for (EmojiType kind :
         {EmojiType::THOUGHT_BACKGROUND, EmojiType::MENTION_BACKGROUND, EmojiType::ALERT_BACKGROUND,
          EmojiType::HAPPY, EmojiType::FURIOUS, EmojiType::CATEGORY_CAKE})
        EXPECT_NE(emojis->EmojiTypeToSprite(kind), nullptr) << EnumName(kind);
    EXPECT_EQ(emojis->EmojiTypeToSprite(EmojiType::NONE), nullptr) << "NONE shows nothing";
    EXPECT_EQ(emojis->ProductClassToEmoji(ProductClass::CAKE_WHITE), EmojiType::WHITE_CAKE);
    EXPECT_EQ(emojis->ProductCategoryToEmoji(ProductCategory::DONUT), EmojiType::CATEGORY_DONUT);
    EXPECT_EQ(emojis->ProductClassToEmoji(ProductClass::COLA), EmojiType::NONE);
    EXPECT_EQ(StoreClient::FindOutEmoji({Product(ProductClass::COLA)}), EmojiType::CATEGORY_CAKE)
        << "fallback";
    EXPECT_EQ(StoreClient::FindOutEmoji({Product(ProductClass::COLA), Product(ProductClass::DONUT_CHOCO)}),
              EmojiType::DONUT_CHOCO);
}

// A kind with no row or with several logs once and shows no sprite; a registry without the angry mood is
// reported at load.
TEST_F(EmojiBubbleTest, RegistryLookUpsThatFindNoRowOrSeveralShowNothing) {
    engine::LogCapture log;
    emojis->emojiRegistry.push_back({EmojiType::HAPPY, "ui/emoji/happy.png"});
    std::erase_if(emojis->emojiRegistry, [](const EmojiEntry& e) { return e.name == EmojiType::SAD; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(emojis->EmojiTypeToSprite(EmojiType::HAPPY), nullptr);
        EXPECT_EQ(emojis->EmojiTypeToSprite(EmojiType::SAD), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "EmojiManager: 2 registry rows for HAPPY; no sprite shown"),
              1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "EmojiManager: 0 registry rows for SAD; no sprite shown"),
              1);
    std::erase_if(emojis->moodRegistry, [](const MoodEntry& e) { return e.name == MoodType::ANGRY; });
    EXPECT_FALSE(emojis->CheckRegistries());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "EmojiManager: the mood registry has no ANGRY row"), 1);
    EXPECT_EQ(emojis->DrawEmojiBasedOnMood(MoodType::ANGRY), EmojiType::NONE);
    EXPECT_FALSE(emojis->LoadRegistry("{\"emojis\": 3}"));
}

// Saying shows until replaced or for the duration; NONE hides.
TEST_F(EmojiBubbleTest, SayShowsUntilReplacedOrForItsDuration) {
    bubble->Say(EmojiType::COFFEE, -1);
    Run(30);
    EXPECT_EQ(bubble->shownEmoji, EmojiType::COFFEE);
    EXPECT_FLOAT_EQ(Scale(), bubble->canvaObjectScale);
    EXPECT_NE(bubble->iconRenderer->sprite, nullptr);
    bubble->Say(EmojiType::NONE, -1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // Shown after the swap (0.25 s out, 0.25 s in, 0.5 s icon), for 2 s, then 0.25 s out.
    bubble->Alert(EmojiType::EXCLAMATION_MARK, 2);
    Run(2.9f);
    EXPECT_FLOAT_EQ(Scale(), bubble->canvaObjectScale);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "hidden after its two seconds";
}

// The bubble's place along the camera's axes for each background.
TEST_F(EmojiBubbleTest, EachBackgroundSitsAtItsOffset) {
    struct Case {
        EmojiType background;
        glm::vec3 offset;  // camera right, up, forward
    };
    for (const Case c : {Case{EmojiType::ALERT_BACKGROUND, {0, 0.15f, 0}},
                         Case{EmojiType::MENTION_BACKGROUND, {-0.02f, -0.25f, -0.15f}},
                         Case{EmojiType::THOUGHT_BACKGROUND, {-0.285f, 0.15f, 0}}}) {
        SCOPED_TRACE(EnumName(c.background));
        bubble->ExpressAs(EmojiType::HAPPY, c.background, -1);
        Run(1);
        const glm::vec3 moved = bubble->transform().position() - target->position();
        EXPECT_NEAR(moved.x, c.offset.x, 1e-4f);
        EXPECT_NEAR(moved.y, c.offset.y, 1e-4f);
        EXPECT_NEAR(moved.z, c.offset.z, 1e-4f) << "negative: towards the camera";
    }
}

// A mood other than NEUTRAL is thought about for 6 s, 6 s after arrival and every 18 s; NEUTRAL thinks
// nothing.
TEST_F(EmojiBubbleTest, MoodsAreThoughtAboutNowAndThen) {
    bubble->ExpressYourFeeling({MoodType::NEUTRAL});
    Run(30);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    bubble->ExpressYourFeeling({MoodType::HAPPY});
    Run(5.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(Scale(), bubble->canvaObjectScale);
    EXPECT_TRUE(bubble->shownEmoji == EmojiType::HAPPY || bubble->shownEmoji == EmojiType::IMPRESSED);
    EXPECT_EQ(bubble->shownBackground, EmojiType::THOUGHT_BACKGROUND);
    Run(7);
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "a six-second thought";
    Run(11);
    EXPECT_FLOAT_EQ(Scale(), bubble->canvaObjectScale) << "again 18 s after the first";
    bubble->StopMoodExpression();
    EXPECT_EQ(bubble->currentMood, MoodType::NEUTRAL);
}

// An always-on-screen bubble: pinned 50 pixels inside the edge when its target leaves sideways, faded and a
// unit in front of the camera when the pinned point comes too close, and scaled with distance.
TEST_F(EmojiBubbleTest, AnOnScreenBubbleStaysOnScreenAndGrowsWithDistance) {
    EmojiBubble* arrow = emojis->CreateEmojiBubble(target, true);
    arrow->Alert(EmojiType::EXCLAMATION_MARK, -1);
    struct Case {
        const char* name;
        glm::vec3 at;
        float scale;  // of canvaObjectScale; 0: not checked
    };
    for (const Case c : {Case{"near", {0, 1.6f, -3}, 1}, Case{"six units away", {0, 1.45f, 1}, 2},
                         Case{"far away", {0, 1.45f, 20}, 4}}) {
        SCOPED_TRACE(c.name);
        target->setPosition(c.at);
        Run(1);
        EXPECT_NEAR(arrow->transform().localScale().x / arrow->canvaObjectScale, c.scale, 0.02f);
    }
    // Off to the right: pinned 50 pixels inside the edge.
    target->setPosition({40, 1.6f, 5});
    Run(0.1f);
    const glm::vec3 screen = camera->WorldToScreenPoint(arrow->transform().position());
    EXPECT_NEAR(screen.x, camera->pixelWidth() - EmojiBubble::kScreenMargin, 1.0f);
    // Off to the side and close by: it sits a unit in front of the camera, faded.
    target->setPosition({3, 1.6f, -4.8f});
    Run(0.1f);
    EXPECT_NEAR(glm::distance(arrow->transform().position(), camera->transform().position()), 1.0f, 1e-3f);
    EXPECT_LE(arrow->iconRenderer->color.a, 1.0f);
    EXPECT_FALSE(arrow->lastKnownTargetPosition == glm::vec3(0.0f));
}

// The bubble outlives its target by the hide animation.
TEST_F(EmojiBubbleTest, ABubbleWhoseTargetIsGoneHidesAndGoes) {
    bubble->Say(EmojiType::COFFEE, -1);
    Run(1);
    engine::Ref<EmojiBubble> held = bubble;
    engine::Destroy(target->gameObject());
    Frames(2);
    EXPECT_TRUE(held);
    EXPECT_TRUE(held->bubbleDestroyed);
    Run(0.5f);
    EXPECT_FALSE(held);
}

}  // namespace
