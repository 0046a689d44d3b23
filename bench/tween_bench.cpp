/*
 * Measures the cost of running tweens, first as single moves, then grouped in sequences, then as
 * part of a whole frame. The first two benchmarks call the tween system's step directly and so
 * leave out the rest of the loop; the third goes through Loop::Step. Endless yoyo loops keep the
 * load from running out, however many iterations are timed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// One tween step over 1,000 forever-looping moves, one per object.
void BM_TweenStep_1000Moves(benchmark::State& state) {
    Loop loop;
    Scene& scene = loop.scene();
    Tweens::SetCapacity(kTweens, kTweens / 4);
    for (int i = 0; i < kTweens; ++i) {
        Transform* transform = &scene.CreateGameObject("mover")->transform();
        // Durations vary from 1.0 to 1.6 seconds so that the moves do not all turn in the same
        // step: i = 10 gives 1 + 3 * 0.1 = 1.3.
        Tweens::Move(transform, {1.0f + i, 2, 3}, 1.0f + (i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    }
    TweenSystem& system = *Tweens::System();
    for (auto _ : state) system.AfterRoutines(kFrame);
    state.counters["tweens"] = system.PlayingCount();
}
BENCHMARK(BM_TweenStep_1000Moves);

// The same count as a mix: 250 sequences of a jump joined with a rotation, a scale and a colour fade.
void BM_TweenStep_1000InSequences(benchmark::State& state) {
    Loop loop;
    Scene& scene = loop.scene();
    Tweens::SetCapacity(kTweens, kTweens / 4);
    // Sized in full before the loop, because the colour tweens keep pointers to its elements and
    // growing the vector could move them.
    std::vector<glm::vec4> colours(kTweens / 4, glm::vec4(1));
    for (int i = 0; i < kTweens / 4; ++i) {
        Transform* transform = &scene.CreateGameObject("item")->transform();
        glm::vec4* colour = &colours[i];
        // Join runs a tween beside the one appended before it, so a pass takes 0.5 + 0.25 = 0.75
        // seconds. Four tweens in each of 250 sequences make up the 1,000.
        Tweens::Sequence(transform)
            .Append(Tweens::Jump(transform, {1, 0, 1}, 0.5f, 1, 0.5f))
            .Join(Tweens::Rotate(transform, {0, 90, 0}, 0.5f))
            .Append(Tweens::Scale(transform, 1.2f, 0.25f))
            .Join(Tweens::Color(
                transform, [colour] { return *colour; }, [colour](const glm::vec4& c) { *colour = c; },
                glm::vec4(1, 0, 0, 0), 0.25f))
            .SetLoops(-1, LoopType::Yoyo);
    }
    TweenSystem& system = *Tweens::System();
    for (auto _ : state) system.AfterRoutines(kFrame);
    state.counters["tweeners"] = system.tweenerCount();
}
BENCHMARK(BM_TweenStep_1000InSequences);

// A whole headless frame with 1,000 running moves and nothing else.
void BM_Frame_1000Moves(benchmark::State& state) {
    Loop loop;
    Scene& scene = loop.scene();
    Tweens::SetCapacity(kTweens, kTweens / 4);
    for (int i = 0; i < kTweens; ++i) {
        Transform* transform = &scene.CreateGameObject("mover")->transform();
        Tweens::LocalMoveY(transform, 1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    // Steps the complete loop, so the figure includes the frame's other work as well as the
    // tweens.
    for (auto _ : state) loop.Step(kFrame, 0);
}
BENCHMARK(BM_Frame_1000Moves);

}  // namespace
