#pragma once
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// The scene's tweens: owns every tween, steps the playing ones once a frame after the routines, kills
// those whose target died (without callbacks) and those that completed with auto-kill.
class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;

    void AfterRoutines(float delta) override;

    // Takes a new tween (any kind) and plays it from the next step.
    TweenHandle Add(std::unique_ptr<Tween> tween);
    SequenceHandle AddSequence(TweenTarget target = {});

    // Top-level tweens bound to the target (tweens inside sequences go with their sequence). Each
    // returns how many tweens it affected.
    int Kill(const TweenTarget& target, bool complete = false);
    int Complete(const TweenTarget& target);
    int Pause(const TweenTarget& target);
    int Play(const TweenTarget& target);
    // An active tween bound to the target; with playingOnly it must also be playing.
    bool IsTweening(const TweenTarget& target, bool playingOnly = false) const;
    int KillAll(bool complete = false);

    // Live tweeners and sequences, nested ones included.
    int tweenerCount() const { return tweeners_; }
    int sequenceCount() const { return sequences_; }
    int PlayingCount() const;

    // Reserves room for this many; going over logs a warning and doubles the reservation.
    void SetCapacity(int tweeners, int sequences);
    int tweenerCapacity() const { return tweenerCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }

private:
    friend class Tween;
    friend class Sequence;
    friend class SequenceHandle;

    void Adopt(Tween& tween);
    // Moves a top-level tween out of the list (a sequence takes it).
    std::unique_ptr<Tween> Detach(Tween& tween);
    void Killed(Tween& tween);
    void Compact();

    std::vector<std::unique_ptr<Tween>> active_;
    int tweeners_ = 0;
    int sequences_ = 0;
    int tweenerCapacity_ = 0;
    int sequenceCapacity_ = 0;
    int updating_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
