/*
 * Checks when a component's coroutine starts, resumes and ends, by counting the stretches of code
 * between its waits. Small components raise a counter around each co_await; the tests start such
 * routines on a scene, push frames through a Loop with a fixed step and compare the counter with
 * the expected number. The scene's RunningRoutines count tells a routine that is still waiting
 * from one that has finished or been cancelled. Starting a routine runs it up to its first wait,
 * so the counter reads 1 before a frame has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
class Waiter : public Component {
public:
    int resumed = 0;
    Routine WaitThenCount(float seconds) {
        ++resumed;
        co_await WaitForSeconds(seconds);
        ++resumed;
    }
};

// Counts segments of routines waiting in each way.
class Stepper : public Component {
public:
    int segments = 0;
    bool flag = false;
    RoutineHandle self;
    Routine Seconds(float s) {
        ++segments;
        co_await WaitForSeconds(s);
        ++segments;
    }
    Routine Realtime(float s) {
        ++segments;
        co_await WaitForSecondsRealtime(s);
        ++segments;
    }
    // n waits cut the body into n + 1 segments: Frames(3) counts 1 when started, then 2, 3 and 4
    // on the next three frames.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++segments;
            co_await NextFrame();
        }
        ++segments;
    }
    Routine Until() {
        ++segments;
        co_await WaitUntil([this] { return flag; });
        ++segments;
    }
    Routine While() {
        ++segments;
        co_await WaitWhile([this] { return !flag; });
        ++segments;
    }
    Routine Operation(std::shared_ptr<const AsyncOperation> operation) {
        ++segments;
        co_await WaitFor(operation);
        ++segments;
    }
    // StopAllRoutines is called from inside the routine it stops. The code after the call still
    // runs up to the co_await, and the second increment would show a resume that must not come.
    Routine StopsItself() {
        ++segments;
        StopAllRoutines();
        co_await NextFrame();
        ++segments;
    }
    Routine Forever() {
        for (;;) {
            ++segments;
            co_await NextFrame();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Loop loop;
    // Uses loop, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    Stepper* stepper = loop.scene().CreateGameObject("s")->AddComponent<Stepper>();
};
}  // namespace

TEST(Routines, FirstSegmentAtOnceThenWaitAndCancelOnDeactivate) {
    Loop loop;
    auto* waiter = loop.scene().CreateGameObject("w")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitThenCount(0.5f));
    EXPECT_EQ(waiter->resumed, 1);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s wait; the next 10 bring it to 0.6 s.
    loop.Run(20, 0.02f);
    EXPECT_EQ(waiter->resumed, 1);
    loop.Run(10, 0.02f);
    EXPECT_EQ(waiter->resumed, 2);
    waiter->StartRoutine(waiter->WaitThenCount(0.1f));
    // The second start has already raised the count to 3. Going inactive cancels the wait, and the
    // 0.4 s that follow would be enough for the 0.1 s wait to end if activation revived it.
    waiter->gameObject()->SetActive(false);
    waiter->gameObject()->SetActive(true);
    loop.Run(20, 0.02f);
    EXPECT_EQ(waiter->resumed, 3);
}

TEST_F(RoutineTest, EachWaitResumesWhenItsConditionHolds) {
    // Frames at 0.1 s, time scale 0.5: scaled time runs at half speed.
    struct Case {
        const char* name;
        std::function<Routine(Stepper&)> start;
        std::function<void(Stepper&)> act;  // done before each frame
        int framesBefore;                   // frames that end with the routine still waiting
    };
    // Both lambdas of the last case hold this same object, which is why isDone is cleared at the
    // top of each round.
    auto operation = std::make_shared<AsyncOperation>();
    // A frame adds 0.05 s of scaled time, so 0.5 s ends in the 10th frame after 9 waiting ones;
    // real time adds 0.1 s and ends in the 5th. The polled cases change their flag before the
    // frame: a count of 3 is first seen ahead of the 4th frame, which leaves 3 waiting.
    const std::vector<Case> cases = {
        {"seconds are scaled", [](Stepper& s) { return s.Seconds(0.5f); }, nullptr, 9},
        {"realtime ignores the scale", [](Stepper& s) { return s.Realtime(0.5f); }, nullptr, 4},
        {"until", [](Stepper& s) { return s.Until(); }, [](Stepper& s) { s.flag = Time::frameCount() >= 3; },
         3},
        {"while", [](Stepper& s) { return s.While(); }, [](Stepper& s) { s.flag = Time::frameCount() >= 3; },
         3},
        {"async operation", [operation](Stepper& s) { return s.Operation(operation); },
         [operation](Stepper&) { operation->isDone = Time::frameCount() >= 5; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop local;
        Time::setTimeScale(0.5f);
        operation->isDone = false;
        auto* s = local.scene().CreateGameObject("s")->AddComponent<Stepper>();
        s->StartRoutine(c.start(*s));
        EXPECT_EQ(s->segments, 1);
        int frames = 0;
        // The cap of 50 turns a wait that never ends into a failed count instead of a hang.
        while (s->segments == 1 && frames < 50) {
            if (c.act) c.act(*s);
            local.Step(0.1f, 0);
            ++frames;
        }
        EXPECT_EQ(frames - 1, c.framesBefore);
        EXPECT_EQ(local.scene().RunningRoutines(), 0u);
    }
    Time::Reset();
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameNotInTheFrameItWasStarted) {
    stepper->StartRoutine(stepper->Frames(3));
    EXPECT_EQ(stepper->segments, 1);
    for (int expected : {2, 3, 4, 4}) {
        loop.Step(0.02f, 0);
        EXPECT_EQ(stepper->segments, expected);
    }
}

TEST_F(RoutineTest, CancelledOnDisableDestroyAndStop) {
    struct Case {
        const char* name;
        std::function<void(Stepper&, RoutineHandle)> cancel;
    };
    const std::vector<Case> cases = {
        {"component disabled", [](Stepper& s, RoutineHandle) { s.setEnabled(false); }},
        {"object deactivated", [](Stepper& s, RoutineHandle) { s.gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](Stepper& s, RoutineHandle) { s.transform().parent()->gameObject()->SetActive(false); }},
        {"component destroyed", [](Stepper& s, RoutineHandle) { Destroy(&s); }},
        {"object destroyed", [](Stepper& s, RoutineHandle) { Destroy(s.gameObject()); }},
        {"stopped by handle", [](Stepper& s, RoutineHandle h) { s.StopRoutine(h); }},
        {"all stopped", [](Stepper& s, RoutineHandle) { s.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop local;
        GameObject* parent = local.scene().CreateGameObject("parent");
        auto* s = local.scene().CreateGameObject("s", &parent->transform())->AddComponent<Stepper>();
        // The Ref goes empty once the component is destroyed, while the plain pointer s would
        // dangle; it decides below whether s may be read.
        Ref<Stepper> handle = s;
        RoutineHandle routine = s->StartRoutine(s->Forever());
        ASSERT_TRUE(routine);
        local.Step(0.02f, 0);
        const int before = s->segments;
        c.cancel(*s, routine);
        local.Step(0.02f, 0);
        if (handle) {
            EXPECT_EQ(s->segments, before);
            // Coming back does not bring the routine back.
            s->setEnabled(true);
            parent->SetActive(true);
            s->gameObject()->SetActive(true);
            local.Step(0.02f, 0);
            EXPECT_EQ(s->segments, before);
        }
        EXPECT_EQ(local.scene().RunningRoutines(), 0u);
    }
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    RoutineHandle first = stepper->StartRoutine(stepper->Forever());
    stepper->StartRoutine(stepper->Forever());
    stepper->StopRoutine(first);
    loop.Step(0.02f, 0);
    EXPECT_EQ(stepper->segments, 3);
    EXPECT_EQ(loop.scene().RunningRoutines(), 1u);
}

TEST_F(RoutineTest, RefusedOnAnInactiveObjectWithAWarning) {
    stepper->gameObject()->SetActive(false);
    LogCapture log;
    RoutineHandle handle = stepper->StartRoutine(stepper->Forever());
    EXPECT_FALSE(handle);
    // Calling Forever() only creates the routine; its body starts inside StartRoutine, so a
    // refusal leaves the count at 0.
    EXPECT_EQ(stepper->segments, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Coroutine couldn't be started because the the game object 's' is inactive!"),
              1);
    EXPECT_EQ(loop.scene().RunningRoutines(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    stepper->StartRoutine(stepper->StopsItself());
    EXPECT_EQ(stepper->segments, 1);
    loop.Run(3, 0.02f);
    EXPECT_EQ(stepper->segments, 1);
    EXPECT_EQ(loop.scene().RunningRoutines(), 0u);
}

TEST(Routines, ASelfStoppedRoutineIsFreedWithTheScene) {
    // The scene goes before any frame collects the stopped routine; the sanitizer build reports a leak if
    // its frame is kept.
    Loop loop;
    auto* s = loop.scene().CreateGameObject("s")->AddComponent<Stepper>();
    s->StartRoutine(s->StopsItself());
    // No frame has run yet, so a stopped routine leaves the running count before it is collected.
    EXPECT_EQ(loop.scene().RunningRoutines(), 0u);
}
