#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

// A loop with one object at the origin and linear default easing, so that values are easy to predict.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TweenSettings::Reset();
        Tweens::SetDefaultEase(Ease::Linear);
        object = loop.scene().CreateGameObject("mover");
        transform = &object->transform();
    }
    void TearDown() override { TweenSettings::Reset(); }

    // Frames of the given length.
    void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) loop.Step(delta, 0);
    }
    float X() const { return transform->position().x; }

    Loop loop;
    GameObject* object = nullptr;
    Transform* transform = nullptr;
};

}  // namespace

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutElastic); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, kTolerance) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, kTolerance) << EaseName(ease);
    }
}

TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
    int completed = 0;
    TweenHandle move = Tweens::Move(transform, {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    Frames(2, 0.25f);
    EXPECT_NEAR(X(), 5, kTolerance);
    EXPECT_TRUE(move.IsPlaying());
    Frames(3, 0.25f);
    EXPECT_NEAR(X(), 10, kTolerance);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    move.SetEase(Ease::OutBounce).Kill();
}
