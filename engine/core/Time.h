#pragma once

namespace engine {

// Frame clock of the running loop. Scaled time follows timeScale; unscaled time does not.
class Time {
public:
    static float time() { return state().time; }
    static float deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
    static float unscaledTime() { return state().unscaledTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float fixedDeltaTime() { return state().fixedDeltaTime; }
    static void setFixedDeltaTime(float step) { state().fixedDeltaTime = step > 0 ? step : 0.02f; }
    static float fixedTime() { return state().fixedTime; }
    static float timeScale() { return state().timeScale; }
    static void setTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
    static long frameCount() { return state().frameCount; }
    static int targetFrameRate() { return state().targetFrameRate; }
    static void setTargetFrameRate(int rate) { state().targetFrameRate = rate; }
    static bool inFixedStep() { return state().inFixedStep; }

    // Back to the start-up values; used when a new loop starts and between tests.
    static void Reset();

private:
    friend class Loop;
    struct State {
        float time = 0;
        float deltaTime = 0;
        float unscaledTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        float fixedTime = 0;
        float timeScale = 1;
        float fixedAccumulator = 0;
        long frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace engine
