/*
 * Turns elapsed time into a position and a count of completed loops, then writes the value and
 * fires callbacks. Advance (top level, with delay) and GotoElapsed (inside a sequence) work out
 * the target state; Goto makes the move for both and starts the tween on first use. Callbacks may
 * kill the tween, so Goto tests killed_ again before going on. Values go out through Apply, which
 * a sequence overrides.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
// Step callbacks fired for one move at most (a huge delta over a tiny loop would otherwise spin).
constexpr int kMaxStepCallbacks = 1000;
}  // namespace

// Overshoot and auto-kill are copied here, but an unset ease is looked up in Eased, so a later
// change of defaultEase reaches existing tweens.
Tween::Tween(TweenTarget target, float duration)
    : target_(std::move(target)), duration_(duration > 0 ? duration : 0) {
    const TweenSettings& settings = TweenSettings::Get();
    overshoot_ = settings.defaultOvershoot;
    autoKill_ = settings.defaultAutoKill;
}

Tween::~Tween() {
    token_->alive = false;
}

float Tween::FullDuration() const {
    return duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

float Tween::Eased(float t) const {
    if (customEase_) return customEase_(t);
    Ease ease = ease_;
    if (ease == Ease::Unset) ease = isSequence() ? Ease::Linear : TweenSettings::Get().defaultEase;
    return EvaluateEase(ease, t, overshoot_, period_);
}

float Tween::EasedWith(Ease ease, float t) const {
    return EvaluateEase(ease, t, overshoot_, period_);
}

// On completion completedLoops_ is one past the last loop: after 3 of 3 loops the index is 2, not
// 3.
int Tween::LoopIndex() const {
    return complete_ ? std::max(completedLoops_ - 1, 0) : completedLoops_;
}

float Tween::LoopFraction() const {
    if (complete_) return 1;
    return duration_ > 0 ? std::clamp(position_ / duration_, 0.0f, 1.0f) : 0;
}

bool Tween::IsBackwardLoop(int loop) const {
    return loopType_ == LoopType::Yoyo && loop % 2 == 1;
}

// A Yoyo tween with 2 loops ends on loop 1 with t = 1 turned to 0, back at its start value.
void Tween::Apply(int /*prevLoop*/, float /*prevFraction*/, bool /*first*/) {
    const int loop = LoopIndex();
    float t = LoopFraction();
    if (IsBackwardLoop(loop)) t = 1 - t;
    ApplyAt(t, loopType_ == LoopType::Incremental ? loop : 0);
}

// started_ and startNotified_ stay set, so a replay neither reads start values again nor repeats
// onStart_.
void Tween::ResetState() {
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    completionNotified_ = false;
    fresh_ = true;
}

// Before Startup has run there are no start values to write, so only the clock is reset.
void Tween::Rewind() {
    ResetState();
    if (started_) ApplyAt(0, 0);
}

void Tween::KillRoot() {
    Tween* root = this;
    while (root->parent_) root = root->parent_;
    root->Kill(true);
}

// started_ is set first, so Startup runs at most once; a failure kills the whole outermost tween.
bool Tween::EnsureStarted() {
    if (started_) return true;
    started_ = true;
    if (!Startup()) {
        KillRoot();
        return false;
    }
    return true;
}

// Leaves startNotified_ and the delay alone, so onStart_ still waits for the first Goto.
void Tween::Prime() {
    if (killed_ || !EnsureStarted()) return;
    Apply(0, 0, fresh_);
    fresh_ = false;
}

bool Tween::Goto(float position, int loops) {
    if (killed_) return false;
    if (!EnsureStarted()) return false;
    const bool first = fresh_;
    fresh_ = false;
    if (!startNotified_) {
        startNotified_ = true;
        if (onStart_) onStart_();
        if (killed_) return false;
    }
    // Taken before the clock is overwritten, because Apply needs the state the move came from.
    const int prevLoop = LoopIndex();
    const float prevFraction = LoopFraction();
    const int prevCompleted = completedLoops_;
    position_ = position;
    completedLoops_ = loops;
    complete_ = loops_ >= 0 && completedLoops_ >= loops_;
    // Moving back from the end rearms onComplete_ for the next pass.
    if (!complete_) completionNotified_ = false;
    Apply(prevLoop, prevFraction, first);
    if (killed_) return false;
    if (onUpdate_) {
        onUpdate_();
        if (killed_) return false;
    }
    // Going from 1 to 4 completed loops gives 3 calls; a move backward gives a negative count and
    // none.
    const int steps = std::min(completedLoops_ - prevCompleted, kMaxStepCallbacks);
    for (int i = 0; i < steps && onStepComplete_; ++i) {
        onStepComplete_();
        if (killed_) return false;
    }
    if (complete_ && !completionNotified_) {
        completionNotified_ = true;
        if (onComplete_) onComplete_();
    }
    return !killed_;
}

void Tween::Advance(float dt) {
    if (killed_ || complete_) return;
    if (!delayComplete_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay_) return;
        // Time past the delay is carried over: delay 0.5 with 0.4 elapsed and a step of 0.3 leaves
        // 0.2 to play.
        dt = elapsedDelay_ - delay_;
        elapsedDelay_ = delay_;
        delayComplete_ = true;
    }
    float position = position_ + std::max(dt, 0.0f);
    int loops = completedLoops_;
    // With no length, finite loops all finish in one step, while an endless tween counts one loop
    // per step.
    if (duration_ <= 0) {
        position = 0;
        loops = loops_ < 0 ? loops + 1 : loops_;
    } else if (position >= duration_) {
        // With duration 2 and position 4.5, wraps is 2 and 0.5 remains in the new loop.
        const float wraps = std::floor(position / duration_);
        // The cap for endless tweens keeps the cast back to int in range.
        const float limit = loops_ < 0 ? static_cast<float>(std::numeric_limits<int>::max() / 2) : loops_;
        const float done = std::min(static_cast<float>(loops) + wraps, limit);
        position = std::clamp(position - wraps * duration_, 0.0f, duration_);
        loops = static_cast<int>(done);
    }
    if (loops_ >= 0 && loops >= loops_) {
        loops = loops_;
        position = duration_;
    }
    Goto(position, loops);
}

// For duration 2 and 3 loops, elapsed 5 lands 1 second into loop 2, and 6 is the end, not the
// start of a fourth loop.
void Tween::GotoElapsed(float elapsed) {
    const int total = loops_ < 1 ? 1 : loops_;
    if (duration_ <= 0) {
        Goto(0, total);
        return;
    }
    elapsed = std::clamp(elapsed, 0.0f, duration_ * static_cast<float>(total));
    const int wraps = static_cast<int>(std::floor(elapsed / duration_));
    if (wraps >= total) {
        Goto(duration_, total);
        return;
    }
    Goto(elapsed - static_cast<float>(wraps) * duration_, wraps);
}

void Tween::FinishIfComplete() {
    if (killed_ || !complete_ || parent_) return;
    if (autoKill_) {
        Kill(false);
    } else {
        playing_ = false;
    }
}

// An endless tween has no end to jump to. One that is already complete skips Goto, so its
// callbacks do not fire twice.
bool Tween::CompleteNow() {
    if (killed_ || parent_) return false;
    if (loops_ < 0) return false;
    if (!complete_) {
        delayComplete_ = true;
        elapsedDelay_ = delay_;
        Goto(duration_, loops_);
    }
    FinishIfComplete();
    return true;
}

void Tween::Restart() {
    if (killed_ || parent_) return;
    Rewind();
    delayComplete_ = delay_ <= 0;
    elapsedDelay_ = 0;
    playing_ = true;
}

// The flag and token change before anything else is called, so a repeated Kill returns at once and
// handles already read as inactive inside onKill_.
void Tween::Kill(bool silent) {
    if (killed_) return;
    killed_ = true;
    token_->alive = false;
    OnKilled();
    if (system_) system_->Killed(*this);
    if (!silent && onKill_) {
        Callback callback = std::move(onKill_);
        callback();
    }
}

}  // namespace engine
