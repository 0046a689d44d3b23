/*
 * Plays hand-built clips on a parent object and checks where they put its child over simulated
 * time. One animation component carries its state through the whole test, so each stage starts
 * from the pose and clip the previous one left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// The single curve moves the child "Door" along x from 0 at 0 s to endX at 1 s.
std::shared_ptr<AnimationClip> Clip(const char* name, const char* wrap, float endX) {
    return AnimationClip::FromJson({{"name", name},
                                    {"wrap", wrap},
                                    {"curves",
                                     {{{"path", "Door"},
                                       {"property", "localPosition"},
                                       {"keys", {{0, {0, 0, 0}}, {1, {endX, 0, 0}}}}}}}});
}

}  // namespace

TEST(Animation, NamedClipsPlayWrapAndCrossFade) {
    Loop loop;
    GameObject* fridge = loop.scene().CreateGameObject("Fridge");
    GameObject* door = loop.scene().CreateGameObject("Door", &fridge->transform());
    auto* animation = fridge->AddComponent<Animation>();
    animation->AddClip(Clip("Open", "Once", 2), "Open");
    animation->AddClip(Clip("Wobble", "PingPong", -2), "Wobble");
    LogCapture log;
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_EQ(log.Count(LogLevel::Error, "no clip named 'Missing'"), 1);

    ASSERT_TRUE(animation->Play("Open"));
    // 25 steps of 0.02 s make 0.5 s, halfway to 2.
    loop.Run(25, 0.02f);
    EXPECT_NEAR(door->transform().localPosition().x, 1.0f, 1e-3f);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    loop.Run(30, 0.02f);  // a once clip ends on its last key
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(door->transform().localPosition().x, 2.0f, 1e-3f);

    animation->Play("Wobble");
    loop.Run(75, 0.02f);  // 1.5 s ping-pong: on its way back at 0.5
    EXPECT_NEAR(door->transform().localPosition().x, -1.0f, 1e-3f);

    // A quarter into a one-second fade the new clip counts a quarter (both at 0.26 s: -0.52 and 0.52).
    animation->Play("Wobble");
    animation->CrossFade("Open", 1.0f);
    loop.Run(13, 0.02f);
    // Expects about -0.25. Had Play let Wobble run on from 1.5 s instead of restarting it, the
    // result would be -0.22, outside the tolerance.
    EXPECT_NEAR(door->transform().localPosition().x, 0.74f * -0.52f + 0.26f * 0.52f, 0.01f);
    // 53 steps in total, 1.06 s, outlast the fade.
    loop.Run(40, 0.02f);
    EXPECT_FALSE(animation->IsPlaying("Wobble"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());

    // Unusable curve data must yield null, not an exception.
    EXPECT_EQ(AnimationClip::FromJson({{"name", "Bad"}, {"curves", {{{"keys", {{0, {1}}}}}}}}), nullptr);
}
