/*
 * Implements the weak handle: a raw pointer guarded by the life token it shares with the tween,
 * read through get() before each access. On an inactive handle queries return a neutral value
 * (false, 0, or 1 for the time scale) and operations do nothing. Playback control, delay and loops
 * also pass through TopLevel, which refuses nested tweens because their sequence drives them. The
 * remaining setters write straight to the tween's fields, nested or not.
 */
#include "engine/tween/TweenRef.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// A null tween leaves the token empty, so get() returns null.
TweenRef::TweenRef(Tween* tween) : tween_(tween) {
    if (tween) token_ = tween->token_;
}

bool TweenRef::IsPlaying() const {
    Tween* tween = get();
    return tween && tween->isPlaying();
}

bool TweenRef::IsComplete() const {
    Tween* tween = get();
    return tween && tween->complete_;
}

bool TweenRef::IsNested() const {
    Tween* tween = get();
    return tween && tween->parent_;
}

// For an endless tween both forms give the length of one loop.
float TweenRef::Duration(bool includeLoops) const {
    Tween* tween = get();
    if (!tween) return 0;
    return includeLoops ? tween->FullDuration() : tween->duration_;
}

float TweenRef::Elapsed(bool includeLoops) const {
    Tween* tween = get();
    if (!tween) return 0;
    if (!includeLoops) return tween->complete_ ? tween->duration_ : tween->position_;
    const int loops =
        tween->loops_ < 0 ? tween->completedLoops_ : std::min(tween->completedLoops_, tween->loops_);
    // Must come before the sum: a complete tween keeps position_ at its duration, so 3 loops of 2
    // seconds would add up to 8 instead of 6.
    if (tween->complete_) return tween->FullDuration();
    return static_cast<float>(loops) * tween->duration_ + tween->position_;
}

// Half a second into the second of 3 loops of 2 seconds gives 2.5 / 6, about 0.42. An endless
// tween has no total, so it reports the current loop's fraction.
float TweenRef::ElapsedPercentage(bool includeLoops) const {
    Tween* tween = get();
    if (!tween) return 0;
    if (tween->complete_) return 1;
    if (!includeLoops || tween->loops_ < 0) return tween->LoopFraction();
    const float full = tween->FullDuration();
    return full > 0 ? Elapsed(true) / full : 0;
}

int TweenRef::CompletedLoops() const {
    Tween* tween = get();
    return tween ? tween->completedLoops_ : 0;
}

float TweenRef::Delay() const {
    Tween* tween = get();
    return tween ? tween->delay_ : 0;
}

float TweenRef::TimeScale() const {
    Tween* tween = get();
    return tween ? tween->timeScale_ : 1;
}

namespace {
// Operations that only a sequence may run on its own tweens.
Tween* TopLevel(Tween* tween, const char* operation) {
    // A null tween passes through without a warning, so callers test the result once for both
    // cases.
    if (tween && tween->isNested()) {
        Log::Warning(std::string("Tweens: ") + operation + " ignored on a tween inside a sequence");
        return nullptr;
    }
    return tween;
}
}  // namespace

// An endless tween cannot be completed, so even with complete set it is killed where it stands.
void TweenRef::Kill(bool complete) const {
    Tween* tween = TopLevel(get(), "Kill");
    if (!tween) return;
    if (complete) tween->CompleteNow();
    tween->Kill(false);
}

void TweenRef::Complete() const {
    if (Tween* tween = TopLevel(get(), "Complete")) tween->CompleteNow();
}

void TweenRef::Pause() const {
    if (Tween* tween = TopLevel(get(), "Pause")) tween->playing_ = false;
}

// A complete tween stays stopped here; Restart is the way to run it again.
void TweenRef::Play() const {
    Tween* tween = TopLevel(get(), "Play");
    if (tween && !tween->complete_) tween->playing_ = true;
}

void TweenRef::Restart() const {
    if (Tween* tween = TopLevel(get(), "Restart")) tween->Restart();
}

// Clears this handle only; copies keep their own pointer and token.
void TweenRef::Reset() {
    tween_ = nullptr;
    token_.reset();
}

// NaN means no overshoot was given and keeps the current one, while period is overwritten each
// time. Clearing the custom curve matters because Eased prefers it over ease_.
void TweenRef::DoSetEase(Ease ease, float overshoot, float period) const {
    Tween* tween = get();
    if (!tween) return;
    tween->ease_ = ease;
    tween->customEase_ = nullptr;
    if (!std::isnan(overshoot)) tween->overshoot_ = overshoot;
    tween->period_ = period;
}

// An empty function brings back the ease set in ease_.
void TweenRef::DoSetEaseCurve(std::function<float(float)> curve) const {
    if (Tween* tween = get()) tween->customEase_ = std::move(curve);
}

// Ignored without a warning once the first Goto has run. Before that, a new delay restarts the
// countdown from 0.
void TweenRef::DoSetDelay(float delay) const {
    Tween* tween = TopLevel(get(), "SetDelay");
    if (!tween || tween->startNotified_) return;
    tween->delay_ = std::max(delay, 0.0f);
    tween->elapsedDelay_ = 0;
    tween->delayComplete_ = tween->delay_ <= 0;
}

void TweenRef::DoSetLoops(int loops, LoopType type) const {
    // A sequence has laid out its tweens' slots already.
    Tween* tween = TopLevel(get(), "SetLoops");
    if (!tween) return;
    // Any negative count is stored as -1 for endless, and 0 becomes 1.
    tween->loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    tween->loopType_ = type;
}

void TweenRef::DoSetTimeScale(float scale) const {
    if (Tween* tween = get()) tween->timeScale_ = std::max(scale, 0.0f);
}

void TweenRef::DoSetIndependentUpdate(bool independent) const {
    if (Tween* tween = get()) tween->independent_ = independent;
}

void TweenRef::DoSetRelative(bool relative) const {
    Tween* tween = get();
    if (!tween) return;
    // The flag is resolved in Startup along with the start values, so changing it later would have
    // no effect.
    if (tween->started_) {
        Log::Warning("Tweens: SetRelative ignored on a tween that has started");
        return;
    }
    tween->relative_ = relative;
}

void TweenRef::DoFrom(bool relative) const {
    Tween* tween = get();
    if (!tween) return;
    if (tween->isSequence() || tween->started_) {
        Log::Warning("Tweens: From ignored on a sequence or a tween that has started");
        return;
    }
    // Both flags must be set before Prime, which runs Startup. Afterwards started_ is true, so a
    // SetRelative later in the chain is refused; one made earlier is kept when relative is false.
    tween->from_ = true;
    if (relative) tween->relative_ = true;
    tween->Prime();
}

void TweenRef::DoSetAutoKill(bool autoKill) const {
    if (Tween* tween = get()) tween->autoKill_ = autoKill;
}

void TweenRef::DoSetTarget(TweenTarget target) const {
    if (Tween* tween = get()) tween->target_ = std::move(target);
}

// A callback set after the first Goto is not called, since startNotified_ is never cleared.
void TweenRef::DoOnStart(Callback callback) const {
    if (Tween* tween = get()) tween->onStart_ = std::move(callback);
}

void TweenRef::DoOnUpdate(Callback callback) const {
    if (Tween* tween = get()) tween->onUpdate_ = std::move(callback);
}

// Also fires for the last loop, just before onComplete_.
void TweenRef::DoOnStepComplete(Callback callback) const {
    if (Tween* tween = get()) tween->onStepComplete_ = std::move(callback);
}

void TweenRef::DoOnComplete(Callback callback) const {
    if (Tween* tween = get()) tween->onComplete_ = std::move(callback);
}

void TweenRef::DoOnKill(Callback callback) const {
    if (Tween* tween = get()) tween->onKill_ = std::move(callback);
}

}  // namespace engine
