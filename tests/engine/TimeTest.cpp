/*
 * Checks how the loop turns variable frame lengths into fixed steps of 0.02 seconds and how the
 * shared clock follows. A counting component records its FixedUpdate calls, and the tests compare
 * the counts with hand-worked values. Time is static state that a new Loop resets, so it must be
 * set up after the Loop is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
class FixedCounter : public Component {
public:
    int steps = 0;
    float lastDelta = 0;
    void FixedUpdate() override {
        ++steps;
        lastDelta = Time::deltaTime();
    }
};
}  // namespace

TEST(FixedStep, AccumulatorRunsWholeStepsAndCarriesTheRest) {
    struct Case {
        const char* name;
        float delta;
        float timeScale;
        std::vector<int> stepsPerFrame;
    };
    // For 0.05 the first frame runs 2 steps and keeps 0.01, so the next has 0.06 and runs 3.
    const std::vector<Case> cases = {
        {"one step a frame", 0.02f, 1, {1, 1, 1, 1}},
        {"half steps", 0.01f, 1, {0, 1, 0, 1}},
        {"two and a half", 0.05f, 1, {2, 3, 2, 3}},
        {"time scale doubles", 0.02f, 2, {2, 2, 2}},
        {"paused time runs none", 0.02f, 0, {0, 0, 0}},
        {"a long frame is capped and the backlog dropped", 1.0f, 1, {8, 8}},
        {"sixty frames a second", 1.0f / 60, 1, {0, 1, 1, 1, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        Time::setTimeScale(c.timeScale);
        auto* counter = loop.scene().CreateGameObject("c")->AddComponent<FixedCounter>();
        std::vector<int> steps;
        for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
            const int before = counter->steps;
            loop.Step(c.delta);
            steps.push_back(counter->steps - before);
        }
        EXPECT_EQ(steps, c.stepsPerFrame);
    }
    Time::Reset();
}

TEST(FixedStep, NoDriftOverManyFrames) {
    Loop loop;
    auto* counter = loop.scene().CreateGameObject("c")->AddComponent<FixedCounter>();
    loop.Run(6000, 1.0f / 60);
    // 6000 frames at 1/60 make 100 seconds, or 5000 steps; one step of slack allows for float
    // rounding.
    EXPECT_NEAR(counter->steps, 5000, 1);
    EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
    EXPECT_NEAR(Time::fixedTime(), counter->steps * 0.02f, 1e-2f);
}

TEST(FixedStep, ClockFieldsFollowTheFrame) {
    Loop loop;
    Time::setTimeScale(0.5f);
    loop.Step(0.1f, 3);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
    // Three steps of 0.02 were asked for; the accumulator would have fitted only two into the
    // scaled 0.05.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.06f);
    Time::setTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0);
    Time::setFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Loop fresh;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
}
