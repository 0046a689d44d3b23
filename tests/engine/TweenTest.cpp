/*
 * Drives tweens and sequences through a real engine loop with fixed frame lengths and compares
 * positions, callbacks and handle states with values worked out by hand. A tween is created
 * through Tweens, configured by chained calls on its handle and then advanced by loop steps, so
 * apart from From, Restart and forced completion nothing moves until a frame runs. Handles outlive
 * their tweens and report them as inactive. Tween settings and the clock are shared between tests,
 * which is why the fixture resets the settings on both sides of each test. Expected values assume
 * linear easing unless a test changes it.
 */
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
    // The linear ease must be set after the reset, because the reset puts back the built-in
    // default, an out-quad curve.
    void SetUp() override {
        TweenSettings::Reset();
        Tweens::SetDefaultEase(Ease::Linear);
        object = loop.scene().CreateGameObject("mover");
        transform = &object->transform();
    }
    void TearDown() override { TweenSettings::Reset(); }

    // Frames of the given length.
    void Frames(int count, float delta) {
        // With 0 as the second argument no fixed steps run, so a frame is just its delta.
        for (int i = 0; i < count; ++i) loop.Step(delta, 0);
    }
    float X() const { return transform->position().x; }

    // The loop owns the scene and so the object; the two raw pointers below are good only until
    // that object is destroyed.
    Loop loop;
    GameObject* object = nullptr;
    Transform* transform = nullptr;
};

}  // namespace

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enumerators by number, so it relies on Linear being the first and InOutElastic the
    // last, without gaps. An ease added after InOutElastic is not covered until this bound moves.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutElastic); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, kTolerance) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, kTolerance) << EaseName(ease);
    }
}

TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
    int completed = 0;
    TweenHandle move = Tweens::Move(transform, {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    // Two frames of 0.25 cover half of the one-second path, hence 5 of 10.
    Frames(2, 0.25f);
    EXPECT_NEAR(X(), 5, kTolerance);
    EXPECT_TRUE(move.IsPlaying());
    // Runs to 1.25 seconds, one frame past the end, so a second completion would be noticed.
    Frames(3, 0.25f);
    EXPECT_NEAR(X(), 10, kTolerance);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    // The tween is already gone; chained calls on its handle must still be accepted.
    move.SetEase(Ease::OutBounce).Kill();
}

TEST(TweenEase, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The numbers follow from the curve formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // and InExpo at 0.5 is 2 to the power -5 = 0.03125. The back eases leave the 0 to 1 range on
    // purpose, and an In value and its Out partner at 0.5 add up to 1, as 0.234375 and 0.765625 do
    // for bounce.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 0.13397f},     {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::InBack, 0.5f, -0.08770f},    {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
    }
    // Elastic eases swing past their end value before settling.
    float highest = 0;
    // Samples 101 points, because a single midpoint would not show the overshoot.
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.05f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndConfigurable) {
    // Drops the fixture's linear ease to get at the built-in default: out-quad at half time is 1 -
    // 0.5 * 0.5 = 0.75, so x is 7.5.
    TweenSettings::Reset();
    Tweens::Move(transform, {10, 0, 0}, 1);
    Frames(1, 0.5f);
    EXPECT_NEAR(X(), 7.5f, kTolerance);
    Tweens::SetDefaultEase(Ease::InQuad);
    Transform* other = &loop.scene().CreateGameObject("other")->transform();
    // Created after the default changed, so it uses in-quad: 0.5 * 0.5 of 10 is 2.5.
    Tweens::MoveX(other, 10, 1);
    Frames(1, 0.5f);
    EXPECT_NEAR(other->position().x, 2.5f, kTolerance);
}

TEST_F(TweenTest, DelayWaitsThenCarriesTheRemainder) {
    int started = 0;
    TweenHandle move = Tweens::MoveX(transform, 10, 1).SetDelay(0.5f).OnStart([&] { ++started; });
    Frames(1, 0.25f);
    EXPECT_EQ(started, 0);
    transform->setPosition({2, 0, 0});  // the start value is read when the delay ends
    // Brings the time to 0.625, which is 0.125 past the delay. That rest is spent on the move in
    // the same frame: from 2 towards 10 it covers 8 * 0.125 = 1 and lands on 3.
    Frames(1, 0.375f);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(X(), 2 + 8 * 0.125f, kTolerance);
    // Delay reports the configured length, not what is left of it.
    EXPECT_NEAR(move.Delay(), 0.5f, kTolerance);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // x after 0.25, 1.25, 2.25 and 3.25 seconds
    };
    // At 1.25 seconds the second loop is a quarter done: Restart is back at 2.5, Yoyo is on its
    // way back at 7.5, and Incremental has added a full 10 and stands at 12.5. A Yoyo with an even
    // loop count ends where it began, so the two-loop case finishes at 0, while three loops finish
    // at 10.
    const Case cases[] = {
        {LoopType::Restart, 3, {2.5f, 2.5f, 2.5f, 10}},
        {LoopType::Yoyo, 3, {2.5f, 7.5f, 2.5f, 10}},
        {LoopType::Yoyo, 2, {2.5f, 7.5f, 0, 0}},
        {LoopType::Incremental, 3, {2.5f, 12.5f, 22.5f, 30}},
    };
    for (const Case& c : cases) {
        // Must come before the tween is made and run, as the move starts from the current
        // position, which the previous case left elsewhere.
        transform->setPosition({0, 0, 0});
        int steps = 0;
        int completed = 0;
        TweenHandle move = Tweens::MoveX(transform, 10, 1)
                               .SetLoops(c.loops, c.type)
                               .OnStepComplete([&] { ++steps; })
                               .OnComplete([&] { ++completed; });
        std::vector<float> seen;
        Frames(1, 0.25f);
        seen.push_back(X());
        for (int i = 0; i < 3; ++i) {
            // Two half-second frames move the sample point by exactly one loop. The last sample,
            // at 3.25 seconds, is past the end for each case and shows the resting value.
            Frames(2, 0.5f);
            seen.push_back(X());
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i], c.expected[i], kTolerance)
                << "loops " << c.loops << " type " << static_cast<int>(c.type) << " sample " << i;
        }
        // The last loop counts as a step too, so step completions equal the number of loops, next
        // to a single overall completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(move.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteAndCannotBeCompleted) {
    int completed = 0;
    TweenHandle move =
        Tweens::MoveX(transform, 1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(100, 0.05f);
    EXPECT_TRUE(move.IsPlaying());
    // 100 frames of 0.05 are 5 seconds, and at 0.1 seconds a loop that makes 50.
    EXPECT_EQ(move.CompletedLoops(), 50);
    // An endless tween has no final value to jump to, so completing by target skips it and counts
    // 0, and the handle's own Complete leaves it running. Kill is what ends it.
    EXPECT_EQ(Tweens::Complete(transform), 0);
    move.Complete();
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completed, 0);
    move.Kill();
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, SequenceTimeline) {
    Transform* other = &loop.scene().CreateGameObject("other")->transform();
    Transform* third = &loop.scene().CreateGameObject("third")->transform();
    std::vector<std::string> events;
    // Builds a callback that logs a label with the clock time. The label is captured by copy
    // because the parameter is gone when the callback runs. The time is that of the frame, not the
    // callback's place on the timeline.
    auto at = [&](const std::string& what) {
        return [&events, what] { events.push_back(what + "@" + std::to_string(Time::time())); };
    };
    // The x move fills 0 to 1 and the joined y move 0 to 0.5. The interval runs to 1.5, where the
    // callback sits. The next move takes 1.5 to 3, its first half second being delay. Insert and
    // InsertCallback use absolute times and do not push the end back, so the total is 3.
    SequenceHandle sequence = Tweens::Sequence()
                                  .Append(Tweens::MoveX(transform, 1, 1))
                                  .Join(Tweens::MoveY(other, 2, 0.5f))
                                  .AppendInterval(0.5f)
                                  .AppendCallback(at("appended"))
                                  .Append(Tweens::MoveX(transform, 3, 1).SetDelay(0.5f))
                                  .Insert(0.25f, Tweens::MoveZ(third, 1, 0.5f))
                                  .InsertCallback(0, at("start"))
                                  .InsertCallback(1.75f, at("inserted"))
                                  .OnComplete(at("complete"));
    EXPECT_NEAR(sequence.Duration(), 3, kTolerance);
    // At 0.5 seconds x is half done, y has just finished, and z, which began at 0.25, is half way
    // through its half second.
    Frames(1, 0.5f);
    EXPECT_NEAR(X(), 0.5f, kTolerance);
    EXPECT_NEAR(other->position().y, 2, kTolerance);
    EXPECT_NEAR(third->position().z, 0.5f, kTolerance);
    Frames(2, 0.5f);
    // The second move waits for its delay and starts from where the first ended.
    EXPECT_NEAR(X(), 1, kTolerance);
    // At 2.5 seconds the second move is half a second past its delay: from 1 towards 3 that gives
    // 2.
    Frames(2, 0.5f);
    EXPECT_NEAR(X(), 2, kTolerance);
    Frames(1, 0.5f);
    EXPECT_NEAR(X(), 3, kTolerance);
    // Callbacks fire in timeline order, in the first frame that reaches them: the one placed at
    // 1.75 is logged at 2.0, and the one at 0 in the first frame, at 0.5.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "start@" + std::to_string(0.5f), "appended@" + std::to_string(1.5f),
                          "inserted@" + std::to_string(2.0f), "complete@" + std::to_string(3.0f)}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceLoops) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // x after 0.5, 1.5, 2.5 and 4 seconds (two 1 s moves: 0 -> 1 -> 3)
        int callbacks;                // the callback at 0 fires on each pass over time 0, backwards too
    };
    // One pass lasts 2 seconds. At 1.5 the second move is half done, 1 + 2 * 0.5 = 2. At 2.5
    // Restart is half a second into a new pass, so x is 0.5 again, while Yoyo has come half a
    // second back from 3 and is at 2. After 4 seconds Yoyo is back at 0.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 2, 0.5f, 3}, 2},
        {LoopType::Yoyo, {0.5f, 2, 2, 0}, 2},
    };
    for (const Case& c : cases) {
        transform->setPosition({0, 0, 0});
        int callbacks = 0;
        int steps = 0;
        Tweens::Sequence(transform)
            .InsertCallback(0, [&] { ++callbacks; })
            .Append(Tweens::MoveX(transform, 1, 1))
            .Append(Tweens::MoveX(transform, 3, 1))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        // The frames add up to 4 seconds, two full passes. The third goes from 1.5 to 2.5, so a
        // single frame has to finish one pass and start the next.
        for (float delta : {0.5f, 1.0f, 1.0f, 1.5f}) {
            Frames(1, delta);
            seen.push_back(X());
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i], c.expected[i], kTolerance) << static_cast<int>(c.type) << " sample " << i;
        }
        EXPECT_EQ(callbacks, c.callbacks) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(Tweens::IsTweening(transform));
    }
}

TEST_F(TweenTest, SequenceWithOnlyAnIntervalCompletesAfterIt) {
    int completed = 0;
    // An interval gives the sequence a length without any tween in it, so it must stay alive for
    // 0.5 seconds instead of finishing at once.
    Tweens::Sequence().AppendInterval(0.5f).OnComplete([&] { ++completed; });
    Frames(1, 0.25f);
    EXPECT_EQ(completed, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TargetDestroyedKillsWithoutCallbacks) {
    Transform* other = &loop.scene().CreateGameObject("other")->transform();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    // Three ways to depend on the object: a tween on its transform, a sequence bound to the
    // object, and below a sequence without a target of its own that contains a tween on the
    // transform.
    TweenHandle move = Tweens::MoveX(transform, 10, 1).OnComplete(count).OnKill(count);
    SequenceHandle bound = Tweens::Sequence(object).AppendInterval(1).OnComplete(count).OnKill(count);
    // A sequence dies with a tween target it reaches, before moving anything after it.
    SequenceHandle reaching = Tweens::Sequence()
                                  .AppendInterval(0.5f)
                                  .Append(Tweens::MoveX(transform, 5, 0.5f))
                                  .Join(Tweens::MoveX(other, 5, 0.5f))
                                  .OnComplete(count)
                                  .OnKill(count);
    Frames(1, 0.25f);
    // A baseline taken before the destruction, so that the comparison below shows whether any
    // completion or kill callback ran because of it.
    const int updates = callbacks;
    Destroy(object);
    Frames(1, 0.25f);  // destruction happens at the end of this frame
    // From here on object and transform point to something destroyed; the checks use the handles,
    // the other transform and the counts instead.
    Frames(4, 0.25f);
    EXPECT_EQ(callbacks, updates);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    EXPECT_FALSE(reaching.IsActive());
    // The joined move comes after the one whose target is gone, so it must not have moved its own
    // target at all.
    EXPECT_NEAR(other->position().x, 0, kTolerance);
    // The system must also let go of nested tweens, not just mark the handles inactive.
    EXPECT_EQ(Tweens::System()->tweenerCount(), 0);
    EXPECT_EQ(Tweens::System()->sequenceCount(), 0);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    Transform* other = &loop.scene().CreateGameObject("other")->transform();
    std::vector<std::string> calls;
    // Returns a callback that owns a copy of its label, so temporary strings can be passed in.
    auto record = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    TweenHandle a1 =
        Tweens::MoveX(transform, 10, 1).OnComplete(record("a1 complete")).OnKill(record("a1 kill"));
    TweenHandle a2 = Tweens::Scale(transform, 2, 1).OnKill(record("a2 kill"));
    TweenHandle b = Tweens::MoveX(other, 4, 1).OnComplete(record("b complete")).OnKill(record("b kill"));
    Frames(1, 0.25f);
    EXPECT_TRUE(Tweens::IsTweening(transform));
    EXPECT_FALSE(Tweens::IsTweening(object));  // bound to the transform, not the object

    // Both the move and the scale belong to the transform, hence 2. A plain kill runs the kill
    // callbacks, in creation order here, and no completion callback.
    EXPECT_EQ(Tweens::Kill(transform), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1 kill", "a2 kill"}));
    EXPECT_NEAR(X(), 2.5f, kTolerance);  // killed where it was
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(transform));
    EXPECT_TRUE(b.IsPlaying());

    calls.clear();
    // Completing jumps to the end value, runs the completion callback and then, as the tween is
    // removed, its kill callback.
    EXPECT_EQ(Tweens::Complete(other), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b complete", "b kill"}));
    EXPECT_NEAR(other->position().x, 4, kTolerance);
    EXPECT_FALSE(b.IsActive());

    calls.clear();
    Tweens::MoveX(transform, 6, 1).OnComplete(record("c complete"));
    // With true as the second argument the kill first completes the tween, so x jumps to 6 without
    // a frame having run.
    EXPECT_EQ(Tweens::Kill(transform, true), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c complete"}));
    EXPECT_NEAR(X(), 6, kTolerance);
}

TEST_F(TweenTest, CompletingASequenceRunsItsCallbacksAndNestedCompletions) {
    std::vector<std::string> calls;
    Tweens::Sequence(transform)
        .Append(Tweens::MoveX(transform, 1, 1).OnComplete([&] { calls.push_back("first"); }))
        .AppendCallback([&] { calls.push_back("callback"); })
        .Append(Tweens::MoveX(transform, 3, 1))
        .OnComplete([&] { calls.push_back("sequence"); });
    Frames(1, 0.1f);
    // The nested moves share the sequence's target, yet the count is 1: they are completed as part
    // of the sequence, not on their own. What was still ahead runs in timeline order, with the
    // sequence's own completion last.
    EXPECT_EQ(Tweens::Complete(transform), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "callback", "sequence"}));
    EXPECT_NEAR(X(), 3, kTolerance);
}

TEST_F(TweenTest, TimeScales) {
    Transform* scaled = &loop.scene().CreateGameObject("scaled")->transform();
    Transform* independent = &loop.scene().CreateGameObject("independent")->transform();
    Tweens::MoveX(transform, 10, 1);
    Tweens::MoveX(scaled, 10, 1).SetTimeScale(2);
    Tweens::MoveX(independent, 10, 1).SetIndependentUpdate();
    // A quarter second gives 2.5 at normal speed and 5 for the tween with a time scale of 2.
    Frames(1, 0.25f);
    EXPECT_NEAR(X(), 2.5f, kTolerance);
    EXPECT_NEAR(scaled->position().x, 5, kTolerance);
    // With the clock's scale at 0 the two ordinary tweens stand still, while the independent one
    // uses unscaled time and goes on from 2.5 to 5.
    Time::setTimeScale(0);
    Frames(1, 0.25f);
    EXPECT_NEAR(X(), 2.5f, kTolerance);
    EXPECT_NEAR(scaled->position().x, 5, kTolerance);
    EXPECT_NEAR(independent->position().x, 5, kTolerance);
    // The scale belongs to the shared clock, not to this loop's tweens, so it is put back.
    Time::setTimeScale(1);
}

TEST_F(TweenTest, RelativeAndFrom) {
    transform->setPosition({2, 0, 0});
    // A relative target is added to the start value: (2, 0, 0) plus (1, 1, 0) gives (3, 1, 0).
    Tweens::Move(transform, {1, 1, 0}, 1).SetRelative();
    Frames(1, 1);
    EXPECT_TRUE(Approximately(transform->position(), {3, 1, 0}));

    // From swaps the ends: the move now runs from 10 back to the current 3, passing 6.5 half way.
    Tweens::MoveX(transform, 10, 1).From();
    EXPECT_NEAR(X(), 10, kTolerance);  // jumps to the from value at once
    Frames(1, 0.5f);
    EXPECT_NEAR(X(), 6.5f, kTolerance);
    Frames(1, 0.5f);
    EXPECT_NEAR(X(), 3, kTolerance);

    // With true the from value is an offset: the move starts at 3 + 1 = 4 and returns to 3.
    Tweens::MoveX(transform, 1, 1).From(true);
    EXPECT_NEAR(X(), 4, kTolerance);
    Frames(1, 1);
    EXPECT_NEAR(X(), 3, kTolerance);
}

TEST_F(TweenTest, RunsOnAnInactiveObject) {
    object->SetActive(false);
    // The tween system does the updating, not the object, so switching the object off does not
    // stop the motion.
    Tweens::MoveX(transform, 10, 1);
    Frames(1, 0.5f);
    EXPECT_NEAR(X(), 5, kTolerance);
}

TEST_F(TweenTest, PauseRestartAndKeepingACompletedTween) {
    // Without auto-kill the finished tween stays in the system, which is what lets Restart work
    // further down.
    TweenHandle move = Tweens::MoveX(transform, 10, 1).SetAutoKill(false);
    Frames(1, 0.5f);
    move.Pause();
    // This half second passes while paused and must not be made up after Play.
    Frames(1, 0.5f);
    EXPECT_NEAR(X(), 5, kTolerance);
    EXPECT_FALSE(move.IsPlaying());
    move.Play();
    // The first frame finishes the move, the second checks that a kept tween stays complete and
    // active without playing.
    Frames(2, 0.5f);
    EXPECT_NEAR(X(), 10, kTolerance);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsPlaying());
    // Restart puts the start value back at once, before any frame, and plays again.
    move.Restart();
    EXPECT_NEAR(X(), 0, kTolerance);
    Frames(1, 0.25f);
    EXPECT_NEAR(X(), 2.5f, kTolerance);
}

TEST_F(TweenTest, CallbacksMayChainAndKill) {
    // A completion that starts the next tween on the same target, as back-and-forth movers do.
    int legs = 0;
    // Captures itself by reference so that it can pass itself on as the next completion; the
    // variable must therefore live as long as the tweens that use it.
    std::function<void()> next = [&] {
        // The first completion makes legs 1 and sends x to 0, the second makes it 2 and sends x to
        // 1, and the third starts nothing. x ends at 1.
        if (++legs < 3) Tweens::MoveX(transform, legs % 2 ? 0.0f : 1.0f, 0.5f).OnComplete(next);
    };
    Tweens::MoveX(transform, 1, 0.5f).OnComplete(next);
    Frames(6, 0.5f);
    EXPECT_EQ(legs, 3);
    EXPECT_FALSE(Tweens::IsTweening(transform));

    // An update that kills its own tween stops it where it is.
    TweenHandle self;
    self = Tweens::MoveX(transform, 10, 1).OnUpdate([&] {
        if (X() > 2) self.Kill();
    });
    Frames(4, 0.25f);
    // The move starts from the 1 left by the legs above. Its first frame brings x to 1 + 9 * 0.25
    // = 3.25, which is over 2, so the tween is killed there and the later frames change nothing.
    EXPECT_NEAR(X(), 1 + 9 * 0.25f, kTolerance);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, HandlesRefuseWhatWouldBreakASequence) {
    LogCapture log;
    TweenHandle move = Tweens::MoveX(transform, 1, 1);
    SequenceHandle sequence = Tweens::Sequence().Append(move);
    // A nested tween is controlled by its sequence: killing it alone would leave a hole in the
    // timeline, so the call is refused with a warning.
    move.Kill();
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(move.IsNested());
    EXPECT_EQ(log.Count(LogLevel::Warning, "inside a sequence"), 1);

    sequence.Append(move);
    EXPECT_EQ(log.Count(LogLevel::Error, "already inside a sequence"), 1);
    sequence.Append(sequence);
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot contain itself"), 1);
    TweenHandle running = Tweens::MoveY(transform, 1, 1);
    // The frame has to come before the append, as nothing has started without it.
    Frames(1, 0.1f);
    sequence.Append(running);
    EXPECT_EQ(log.Count(LogLevel::Error, "already started"), 1);
    // A default-made handle refers to no tween and is refused with its own message.
    sequence.Append(TweenHandle());
    EXPECT_EQ(log.Count(LogLevel::Error, "inactive tween"), 1);
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 0, 0}, 1).IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error, "missing transform"), 1);

    // Killing the sequence ends its nested tweens as well, although the same tween refused a
    // direct kill above.
    sequence.Kill();
    EXPECT_FALSE(move.IsActive());
    // Everything on a dead handle is a harmless no-op.
    sequence.SetLoops(3).SetEase(Ease::InBack).Append(Tweens::MoveZ(transform, 1, 1)).Kill(true);
    EXPECT_EQ(sequence.Duration(), 0);
}

TEST_F(TweenTest, CapacityIsAReservationThatGrowsWithAWarning) {
    LogCapture log;
    // Reserves room for 2 tweeners and 1 sequence. The third tweener raises the capacity from 2 to
    // 4 and the second sequence from 1 to 2, with one warning for each growth.
    Tweens::SetCapacity(2, 1);
    for (int i = 0; i < 3; ++i) Tweens::MoveX(transform, 1, 1);
    // Sequences take up a slot as soon as they are made, even with nothing in them.
    Tweens::Sequence();
    Tweens::Sequence();
    TweenSystem& system = *Tweens::System();
    EXPECT_EQ(system.tweenerCount(), 3);
    EXPECT_EQ(system.tweenerCapacity(), 4);
    EXPECT_EQ(system.sequenceCapacity(), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "tweeners are alive"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "sequences are alive"), 1);
}

TEST_F(TweenTest, JumpHopsAndLands) {
    struct Case {
        int jumps;
        std::vector<glm::vec3> expected;  // after 0.25, 0.5, 0.75 and 1 second
    };
    // Each y is a hop plus the climb to the landing height. The hop is the parabola 4u(1 - u) of
    // its own progress u, and the climb is out-quad. With one jump at 0.25 seconds this is 0.75 +
    // 0.4375. With two jumps the same moment is the top of the first hop, 1 + 0.4375, and at 0.5
    // the hop is on the ground, leaving the climb's 0.75.
    const Case cases[] = {
        {1, {{0.5f, 0.75f + 0.4375f, 0}, {1, 1 + 0.75f, 0}, {1.5f, 0.75f + 0.9375f, 0}, {2, 1, 0}}},
        {2, {{0.5f, 1 + 0.4375f, 0}, {1, 0.75f, 0}, {1.5f, 1 + 0.9375f, 0}, {2, 1, 0}}},
    };
    for (const Case& c : cases) {
        transform->setPosition({0, 0, 0});
        Tweens::Jump(transform, {2, 1, 0}, 1, c.jumps, 1);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Frames(1, 0.25f);
            EXPECT_TRUE(Approximately(transform->position(), c.expected[i], 1e-4f))
                << c.jumps << " jumps, sample " << i << ": " << transform->position().x << ", "
                << transform->position().y;
        }
    }
}

TEST_F(TweenTest, PunchSwingsAndSettlesBack) {
    transform->setLocalScale({1, 1, 1});
    Tweens::PunchScale(transform, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1);
    float highest = 1;
    float lowest = 1;
    // 60 frames of 0.01 are 0.6 seconds, a little more than the punch lasts, so the values below
    // include its end.
    for (int i = 0; i < 60; ++i) {
        Frames(1, 0.01f);
        highest = std::max(highest, transform->localScale().x);
        lowest = std::min(lowest, transform->localScale().x);
    }
    // Each side has two bounds: one shows that the scale really swings, the other that it stays
    // within the punch strength of 0.2 around 1.
    EXPECT_GT(highest, 1.15f);
    EXPECT_LE(highest, 1.2f + kTolerance);
    EXPECT_LT(lowest, 0.9f);
    EXPECT_GE(lowest, 0.8f - kTolerance);
    EXPECT_TRUE(Approximately(transform->localScale(), {1, 1, 1}));
    EXPECT_FALSE(Tweens::IsTweening(transform));
}

TEST_F(TweenTest, RotationsTakeTheExpectedWay) {
    // From 350 to 10 is 20 degrees through 0, so half way the object faces +z; the long way round
    // would give -z and a dot product of -1.
    transform->setEulerAngles({0, 350, 0});
    Tweens::Rotate(transform, {0, 10, 0}, 1);
    Frames(1, 0.5f);
    EXPECT_NEAR(glm::dot(transform->forward(), glm::vec3(0, 0, 1)), 1, kTolerance)  // through 0, not 180
        << transform->eulerAngles().y;
    // The half-finished turn would otherwise go on writing the rotation during the next part.
    Tweens::Kill(transform);

    transform->setEulerAngles({0, 0, 0});
    // The end looks the same as the start, so only this mode, which keeps the full 360 degrees,
    // shows any motion; half way it has turned by 180.
    Tweens::Rotate(transform, {0, 360, 0}, 1, RotateMode::FastBeyond360);
    Frames(1, 0.5f);
    EXPECT_NEAR(glm::dot(transform->forward(), glm::vec3(0, 0, -1)), 1, kTolerance);  // half of a full turn
    Tweens::Kill(transform);

    transform->setPosition({0, 0, 0});
    transform->setEulerAngles({0, 0, 0});
    // Looking along +x is a yaw of 90, and the next turn starts from there.
    Tweens::LookAt(transform, {1, 0, 0}, 1);
    Frames(1, 1);
    EXPECT_TRUE(Approximately(transform->forward(), {1, 0, 0}, 1e-4f));

    // From a yaw of 90 to 300 the short way goes back through 0: halfway is a yaw of 15.
    Tweens::RotateQuaternion(transform, EulerToQuat({0, 300, 0}), 1);
    Frames(1, 0.5f);
    // Going up from 90 to 300 takes 210 degrees, going down 150. Half of 150 is 75, and 90 - 75 =
    // 15.
    const float halfway = glm::radians(15.0f);
    EXPECT_TRUE(Approximately(transform->forward(), {std::sin(halfway), 0, std::cos(halfway)}, 1e-4f));
}

TEST_F(TweenTest, ValueAndColourTweensBoundToSharedTargets) {
    // The colour itself is the tween's target, held by shared pointer. The setter below takes a
    // raw pointer, so it does not become another owner that keeps the colour alive.
    auto material = std::make_shared<glm::vec4>(1, 1, 1, 0);
    Tweens::Color(
        material, [material] { return *material; }, [m = material.get()](const glm::vec4& c) { *m = c; },
        glm::vec4(1, 0, 0, 1), 1);
    std::vector<float> values;
    Tweens::Value(object, 0, 1, 1, [&](float v) { values.push_back(v); });
    Frames(1, 0.5f);
    EXPECT_NEAR(material->a, 0.5f, kTolerance);
    EXPECT_NEAR(material->g, 0.5f, kTolerance);
    EXPECT_EQ(values, (std::vector<float>{0.5f}));
    EXPECT_TRUE(Tweens::IsTweening(material));
    // The address is kept only as a lookup key for after the reset and must not be read through by
    // then.
    glm::vec4* raw = material.get();
    material.reset();  // the colour's owner lets go: the tween dies with it
    Frames(1, 0.5f);
    EXPECT_FALSE(Tweens::IsTweening(TweenTarget::Key(raw)));
    // The value tween is bound to the object, not to the colour, so it still gets its final 1.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1}));
}

TEST_F(TweenTest, TransformKindsWriteTheRightProperty) {
    // Under a moved, turned and scaled parent, so that local and world values differ.
    Transform* parent = &loop.scene().CreateGameObject("parent")->transform();
    parent->setPosition({10, 0, 0});
    parent->setEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    struct Case {
        const char* name;
        // Makes the one-second tween on a fresh child; the function after it tells whether the
        // child has arrived, and must be false half way.
        std::function<TweenHandle(Transform*)> make;
        std::function<bool(Transform*)> reached;
    };
    const Case cases[] = {
        {"Move",
         [](Transform* t) {
             return Tweens::Move(t, {1, 2, 3}, 1);
         },
         [](Transform* t) {
             return Approximately(t->position(), {1, 2, 3}, 1e-4f);
         }},
        {"LocalMove",
         [](Transform* t) {
             return Tweens::LocalMove(t, {1, 2, 3}, 1);
         },
         [](Transform* t) {
             return Approximately(t->localPosition(), {1, 2, 3}, 1e-4f);
         }},
        {"MoveY", [](Transform* t) { return Tweens::MoveY(t, 5, 1); },
         [](Transform* t) {
             // The child starts on the parent, at world (10, 0, 0), so moving y alone has to keep
             // the world x of 10.
             return Approximately(t->position(), {10, 5, 0}, 1e-4f);
         }},
        {"LocalMoveX", [](Transform* t) { return Tweens::LocalMoveX(t, 4, 1); },
         [](Transform* t) {
             return Approximately(t->localPosition(), {4, 0, 0}, 1e-4f);
         }},
        {"LocalMoveZ", [](Transform* t) { return Tweens::LocalMoveZ(t, 4, 1); },
         [](Transform* t) {
             return Approximately(t->localPosition(), {0, 0, 4}, 1e-4f);
         }},
        {"Rotate",
         [](Transform* t) {
             return Tweens::Rotate(t, {0, 180, 0}, 1);
         },
         [](Transform* t) {
             // A world yaw of 180 faces -z whatever the parent's own turn is.
             return Approximately(t->forward(), {0, 0, -1}, 1e-4f);
         }},
        {"LocalRotate",
         [](Transform* t) {
             return Tweens::LocalRotate(t, {0, 90, 0}, 1);
         },
         [](Transform* t) {
             // Here the local 90 adds to the parent's 90, which also gives a world yaw of 180.
             return Approximately(t->forward(), {0, 0, -1}, 1e-4f);
         }},
        {"LocalRotateQuaternion",
         [](Transform* t) {
             return Tweens::LocalRotateQuaternion(t, EulerToQuat({0, -90, 0}), 1);
         },
         [](Transform* t) {
             // The local -90 cancels the parent's 90, so the child faces +z in the world.
             return Approximately(t->forward(), {0, 0, 1}, 1e-4f);
         }},
        {"Scale",
         [](Transform* t) {
             return Tweens::Scale(t, {1, 2, 3}, 1);
         },
         [](Transform* t) {
             return Approximately(t->localScale(), {1, 2, 3}, 1e-4f);
         }},
        {"LocalJump",
         [](Transform* t) {
             return Tweens::LocalJump(t, {1, 0, 1}, 2, 2, 1);
         },
         [](Transform* t) {
             return Approximately(t->localPosition(), {1, 0, 1}, 1e-4f);
         }},
        {"PunchPosition",
         [](Transform* t) {
             return Tweens::PunchPosition(t, {1, 0, 0}, 1);
         },
         [](Transform* t) {
             // A punch ends where it began, so it is the half-way check in the loop below that
             // shows it moved.
             return Approximately(t->localPosition(), {0, 0, 0}, 1e-4f);
         }},
        {"PunchRotation",
         [](Transform* t) {
             return Tweens::PunchRotation(t, {0, 30, 0}, 1);
         },
         [](Transform* t) { return Approximately(t->localRotation(), glm::quat(1, 0, 0, 0), 1e-4f); }},
    };
    for (const Case& c : cases) {
        Transform* child = &loop.scene().CreateGameObject(c.name, parent)->transform();
        child->setLocalPosition({0, 0, 0});
        TweenHandle tween = c.make(child);
        Frames(1, 0.5f);
        EXPECT_TRUE(tween.IsPlaying()) << c.name;
        EXPECT_FALSE(c.reached(child)) << c.name << " should still be on its way";
        Frames(1, 0.5f);
        EXPECT_TRUE(c.reached(child)) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, LookAtCanFollowItsPointWhileMoving) {
    struct Case {
        bool follow;
        glm::vec3
            forward;  // at the end, after moving from the origin to (2, 0, 0) while turning to (1, 0, 1)
    };
    // Without following, the direction is fixed at the start: from the origin to (1, 0, 1). With
    // it, the direction is worked out anew as the object moves, and from (2, 0, 0) the same point
    // lies towards (-1, 0, 1).
    const Case cases[] = {{false, glm::normalize(glm::vec3(1, 0, 1))},
                          {true, glm::normalize(glm::vec3(-1, 0, 1))}};
    for (const Case& c : cases) {
        transform->setPosition({0, 0, 0});
        transform->setRotation(glm::quat(1, 0, 0, 0));
        Tweens::Sequence()
            .Append(Tweens::Move(transform, {2, 0, 0}, 1))
            .Join(Tweens::LookAt(transform, {1, 0, 1}, 1, {0, 1, 0}, c.follow));
        Frames(2, 0.5f);
        EXPECT_TRUE(Approximately(transform->forward(), c.forward, 1e-4f)) << "follow " << c.follow;
    }
}

TEST_F(TweenTest, NestedSequencesPlayInTheirSlots) {
    // Two placements (a jump joined with a turn, then a completion) joined into one outer sequence,
    // the second placement a quarter second later.
    std::vector<std::string> calls;
    Transform* items[] = {&loop.scene().CreateGameObject("a")->transform(),
                          &loop.scene().CreateGameObject("b")->transform()};
    SequenceHandle outer =
        Tweens::Sequence().OnComplete([&] { calls.push_back("outer@" + std::to_string(Time::time())); });
    std::vector<SequenceHandle> inner;
    for (int i = 0; i < 2; ++i) {
        Transform* item = items[i];
        SequenceHandle placement =
            Tweens::Sequence(item)
                .Append(Tweens::Jump(item, {1, 0, 0}, 0.5f, 1, 0.5f))
                .Join(Tweens::Rotate(item, {0, 90, 0}, 0.5f))
                .OnComplete([&calls, i] {
                    // Runs after the loop has moved on, so the index is captured by copy while the
                    // list is captured by reference.
                    calls.push_back("item" + std::to_string(i) + "@" + std::to_string(Time::time()));
                });
        // The first placement takes 0 to 0.5 and the second 0.25 to 0.75, which makes the outer
        // sequence 0.75 long.
        outer.Insert(0.25f * static_cast<float>(i), placement);
        inner.push_back(placement);
    }
    EXPECT_NEAR(outer.Duration(), 0.75f, kTolerance);
    EXPECT_TRUE(inner[1].IsNested());
    // At 0.5 seconds the first item has landed and the second, a quarter second behind, is half
    // way.
    Frames(2, 0.25f);
    EXPECT_TRUE(Approximately(items[0]->position(), {1, 0, 0}, 1e-4f));
    EXPECT_NEAR(items[1]->position().x, 0.5f, kTolerance);
    Frames(1, 0.25f);
    EXPECT_TRUE(Approximately(items[1]->position(), {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Approximately(items[1]->forward(), {1, 0, 0}, 1e-4f));
    // The second item and the outer sequence end in the same frame; the inner completion has to
    // come first.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"item0@" + std::to_string(0.5f), "item1@" + std::to_string(0.75f),
                                        "outer@" + std::to_string(0.75f)}));
    // Finishing the outer sequence releases the inner ones with it.
    EXPECT_FALSE(inner[0].IsActive());
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnTheNextStep) {
    for (float duration : {0.0f, -1.0f}) {
        transform->setPosition({0, 0, 0});
        int completed = 0;
        TweenHandle move = Tweens::MoveX(transform, 3, duration).OnComplete([&] { ++completed; });
        // Creating the tween moves nothing, even with no duration; the value is written and the
        // completion runs in the next frame. A negative duration behaves like zero.
        EXPECT_NEAR(X(), 0, kTolerance);
        Frames(1, 0.01f);
        EXPECT_NEAR(X(), 3, kTolerance) << duration;
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(move.IsActive());
    }
}
