#pragma once
#include <functional>
#include <memory>

#include "engine/core/Scene.h"

namespace engine {

// Runs frames over one scene: fixed steps, input, start, update, routines, tweens, animation, late update,
// render and end-of-frame destruction. Tests drive it frame by frame with a fixed delta.
class Loop {
public:
    // A new loop resets the clock and makes a fresh current scene.
    Loop();
    ~Loop();

    Scene& scene() { return *scene_; }

    // One frame of delta seconds; fixed steps come from the accumulator (capped at maxFixedStepsPerFrame).
    void Step(float delta);
    // One frame with exactly this many fixed steps.
    void Step(float delta, int fixedSteps);
    void Run(int frames, float delta = 1.0f / 60.0f);

    // The window and the test harness report focus and pause through these.
    void SetFocus(bool focused);
    void SetPause(bool paused);

    int maxFixedStepsPerFrame = 8;
    // Called at the start of each frame, before fixed steps (the window pumps its events here).
    std::function<void()> platformEvents;
    // Asked after every frame; returns true to stop Run.
    std::function<bool()> quitRequested;

private:
    void Frame(float delta, int fixedSteps);
    std::unique_ptr<Scene> scene_;
};

}  // namespace engine
