/*
 * Advances the clock and runs one scene through the phases of a frame. Both Step overloads end in
 * Frame, which pumps platform events and web requests, updates the shared Time state, runs the
 * fixed steps and then the per-frame phases in a set order.
 */
#include "engine/core/Loop.h"

#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"

namespace engine {

Loop::Loop() : scene_(std::make_unique<Scene>("Main")) {
    Time::Reset();
}

Loop::~Loop() = default;

void Loop::Step(float delta) {
    Frame(delta, -1);
}

void Loop::Step(float delta, int fixedSteps) {
    // A negative count becomes 0, since Frame reads a negative value as a request to use the
    // accumulator.
    Frame(delta, fixedSteps < 0 ? 0 : fixedSteps);
}

void Loop::Run(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
        Step(delta);
        if (quitRequested && quitRequested()) break;
    }
}

void Loop::SetFocus(bool focused) {
    scene_->BroadcastFocus(focused);
}

void Loop::SetPause(bool paused) {
    scene_->BroadcastPause(paused);
}

void Loop::Frame(float delta, int fixedSteps) {
    Time::State& time = Time::state();
    Scene::SetCurrent(scene_.get());
    if (delta < 0) delta = 0;
    if (platformEvents) platformEvents();
    Web::Poll();

    time.frameCount += 1;
    time.unscaledDeltaTime = delta;
    time.unscaledTime += delta;
    time.deltaTime = delta * time.timeScale;
    time.time += time.deltaTime;

    int steps = fixedSteps;
    if (steps < 0) {
        time.fixedAccumulator += time.deltaTime;
        steps = 0;
        // With a fixed delta of 0.02, 0.05 of scaled time runs two steps and carries 0.01 over;
        // the small tolerance keeps rounding from losing a step that is just due.
        while (time.fixedAccumulator + 1e-6f >= time.fixedDeltaTime && steps < maxFixedStepsPerFrame) {
            time.fixedAccumulator -= time.fixedDeltaTime;
            ++steps;
        }
        // At the cap, a backlog of more than one step is dropped so that later frames need not
        // catch up.
        if (steps == maxFixedStepsPerFrame && time.fixedAccumulator > time.fixedDeltaTime)
            time.fixedAccumulator = 0;
    }
    for (int i = 0; i < steps; ++i) {
        time.inFixedStep = true;
        time.fixedTime += time.fixedDeltaTime;
        scene_->RunFixedStep(time.fixedDeltaTime);
        time.inFixedStep = false;
    }

    scene_->RunInputSample();
    scene_->RunStart();
    scene_->RunUpdate();
    scene_->RunRoutines();
    scene_->RunAfterRoutines(time.deltaTime);
    scene_->RunAnimate(time.deltaTime);
    scene_->RunLateUpdate();
    scene_->RunRender();
    scene_->RunEndOfFrame();
}

}  // namespace engine
