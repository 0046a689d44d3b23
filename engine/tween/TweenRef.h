#pragma once
#include <cmath>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// Weak handle to a tween owned by a TweenSystem. Reads as inactive once the tween is killed or has
// completed and been auto-killed; every call on an inactive handle does nothing.
class TweenRef {
public:
    using Callback = Tween::Callback;

    TweenRef() = default;
    explicit TweenRef(Tween* tween);

    Tween* get() const { return token_ && token_->alive ? tween_ : nullptr; }
    bool IsActive() const { return get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    // Running: active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Part of a sequence (then only the sequence can be killed, paused or completed).
    bool IsNested() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;
    float TimeScale() const;

    // Kills the tween; with complete it first jumps to its end (callbacks included).
    void Kill(bool complete = false) const;
    // Jumps to the end with callbacks; an infinitely looping tween cannot be completed.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // From the start again (delay included), playing.
    void Restart() const;
    // Forgets the tween (the tween keeps running).
    void Reset();

    friend bool operator==(const TweenRef& a, const TweenRef& b) { return a.get() == b.get(); }

protected:
    void DoSetEase(Ease ease, float overshoot, float period) const;
    void DoSetEaseCurve(std::function<float(float)> curve) const;
    void DoSetDelay(float delay) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetTimeScale(float scale) const;
    void DoSetIndependentUpdate(bool independent) const;
    void DoSetRelative(bool relative) const;
    void DoFrom(bool relative) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetTarget(TweenTarget target) const;
    void DoOnStart(Callback callback) const;
    void DoOnUpdate(Callback callback) const;
    void DoOnStepComplete(Callback callback) const;
    void DoOnComplete(Callback callback) const;
    void DoOnKill(Callback callback) const;

    Tween* tween_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

// Chaining setters shared by tween and sequence handles; each returns a copy of the handle.
template <class Self>
class BasicTweenHandle : public TweenRef {
public:
    using TweenRef::TweenRef;
    BasicTweenHandle() = default;

    Self SetEase(Ease ease) const { return (DoSetEase(ease, NAN, 0), self()); }
    // overshootOrAmplitude tunes Back and Elastic; period tunes Elastic.
    Self SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const {
        return (DoSetEase(ease, overshootOrAmplitude, period), self());
    }
    // A custom curve from [0, 1] progress to eased progress.
    Self SetEase(std::function<float(float)> curve) const {
        return (DoSetEaseCurve(std::move(curve)), self());
    }
    Self SetDelay(float seconds) const { return (DoSetDelay(seconds), self()); }
    // loops -1 plays forever (not allowed inside a sequence, where it becomes 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return (DoSetLoops(loops, type), self());
    }
    Self SetTimeScale(float scale) const { return (DoSetTimeScale(scale), self()); }
    // Unscaled time: runs while the game's time scale is 0.
    Self SetIndependentUpdate(bool independent = true) const {
        return (DoSetIndependentUpdate(independent), self());
    }
    // The end value is an offset from the start value.
    Self SetRelative(bool relative = true) const { return (DoSetRelative(relative), self()); }
    // Plays from the given value to the current one; the value jumps to the given one at once.
    Self From(bool relative = false) const { return (DoFrom(relative), self()); }
    Self SetAutoKill(bool autoKill = true) const { return (DoSetAutoKill(autoKill), self()); }
    Self SetTarget(TweenTarget target) const { return (DoSetTarget(std::move(target)), self()); }
    Self OnStart(Callback callback) const { return (DoOnStart(std::move(callback)), self()); }
    Self OnUpdate(Callback callback) const { return (DoOnUpdate(std::move(callback)), self()); }
    Self OnStepComplete(Callback callback) const { return (DoOnStepComplete(std::move(callback)), self()); }
    Self OnComplete(Callback callback) const { return (DoOnComplete(std::move(callback)), self()); }
    // Not called when the tween dies with its target.
    Self OnKill(Callback callback) const { return (DoOnKill(std::move(callback)), self()); }

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
