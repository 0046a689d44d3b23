#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Sequence;
class TweenSystem;

// How a tween with several loops plays them: from the start each time, back and forth, or each loop
// continuing from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// One animation, owned by a TweenSystem (or by the sequence it was added to) and reached through handles.
// The base keeps the clock (delay, loops, position), the settings and the callbacks; a kind of tween
// reads its start values in Startup and writes the value for a progress in ApplyAt. Other modules add
// kinds by subclassing this (or ValueTweener) and handing the object to TweenSystem::Add.
class Tween {
public:
    using Callback = std::function<void()>;

    // duration is the length of one loop in seconds.
    Tween(TweenTarget target, float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    virtual bool isSequence() const { return false; }
    const TweenTarget& target() const { return target_; }
    float duration() const { return duration_; }
    // One loop times the loops; infinite loops count as one.
    float FullDuration() const;
    int loops() const { return loops_; }
    int completedLoops() const { return completedLoops_; }
    // Seconds into the current loop.
    float position() const { return position_; }
    bool isPlaying() const { return playing_ && !killed_ && !complete_; }
    bool isComplete() const { return complete_; }
    bool isKilled() const { return killed_; }
    bool isNested() const { return parent_ != nullptr; }
    bool isRelative() const { return relative_; }
    bool isFrom() const { return from_; }

protected:
    // Reads start values and resolves relative and from; false when what it animates is gone.
    virtual bool Startup() { return true; }
    // Writes the value at progress t in [0, 1] of one loop (not eased yet), after increments whole loops
    // of an incremental tween.
    virtual void ApplyAt(float /*t*/, int /*increments*/) {}
    // Applies the current state; prevLoop and prevFraction describe the state before the move.
    virtual void Apply(int prevLoop, float prevFraction, bool first);
    // Back to the start of the first loop, values included, without callbacks.
    virtual void Rewind();
    // True while the target (when it has a liveness signal) exists.
    virtual bool TargetAlive() const { return target_.alive(); }
    virtual void OnKilled() {}

    // The tween's ease at t (custom curve, set ease or the default).
    float Eased(float t) const;
    float EasedWith(Ease ease, float t) const;
    int LoopIndex() const;
    float LoopFraction() const;
    bool IsBackwardLoop(int loop) const;
    // Kills the outermost tween this one belongs to, silently (a nested target died).
    void KillRoot();

    TweenTarget target_;
    float duration_ = 0;
    bool relative_ = false;
    bool from_ = false;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;

private:
    friend class TweenSystem;
    friend class Sequence;
    friend class TweenRef;
    friend class SequenceHandle;

    // Moves to (position, completed loops), starting the tween first when needed, and runs the callbacks.
    // False when the tween was killed on the way.
    bool Goto(float position, int loops);
    // Top-level step by dt seconds (already scaled), delay first.
    void Advance(float dt);
    // Nested step: elapsed seconds since the tween's start in its sequence.
    void GotoElapsed(float elapsed);
    // Reads start values now and shows the first frame (used by From so the value jumps at once).
    void Prime();
    bool EnsureStarted();
    // After a top-level move: kill when complete and auto-killed, else pause.
    void FinishIfComplete();
    bool CompleteNow();
    void Restart();
    void Kill(bool silent);
    // Clock back to the start of the first loop.
    void ResetState();

    TweenSystem* system_ = nullptr;
    Sequence* parent_ = nullptr;
    size_t slot_ = 0;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();

    float delay_ = 0;
    float elapsedDelay_ = 0;
    float timeScale_ = 1;
    int loops_ = 1;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0;
    std::function<float(float)> customEase_;
    bool autoKill_ = true;
    bool independent_ = false;
    bool playing_ = true;

    bool started_ = false;
    bool startNotified_ = false;
    bool delayComplete_ = true;
    bool complete_ = false;
    bool completionNotified_ = false;
    // Not applied since it started or was rewound (a sequence then fires its callbacks at time 0).
    bool fresh_ = true;
    bool killed_ = false;
    float position_ = 0;
    int completedLoops_ = 0;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
