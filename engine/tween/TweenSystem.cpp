/*
 * Keeps one scene's top-level tweens in a single vector and moves the playing ones forward once
 * per frame. Add appends a tween and records its slot; Detach and Killed leave an empty or dead
 * entry behind, which Compact sweeps out before and after the stepping loop. Callbacks may add or
 * kill tweens mid-loop, so loops that can trigger them fix their count up front and index the
 * vector afresh on each pass. The live counts rise in Adopt and fall in Killed, apart from the
 * vector's size.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

TweenSystem::TweenSystem(Scene& scene) : SceneSystem(scene) {
    const TweenSettings& settings = TweenSettings::Get();
    SetCapacity(settings.tweenerCapacity, settings.sequenceCapacity);
}

// Tweens die with the system without callbacks; their handles read as inactive.
TweenSystem::~TweenSystem() = default;

void TweenSystem::SetCapacity(int tweeners, int sequences) {
    // Both limits are at least 1 because Adopt grows them by doubling, and 0 would stay 0.
    tweenerCapacity_ = std::max(tweeners, 1);
    sequenceCapacity_ = std::max(sequences, 1);
    active_.reserve(static_cast<size_t>(tweenerCapacity_ + sequenceCapacity_));
}

// With a limit of 200, the 201st live tweener logs the warning and raises the limit to 400. The
// limit drives only the warning and the reservation; no tween is turned away.
void TweenSystem::Adopt(Tween& tween) {
    tween.system_ = this;
    if (tween.isSequence()) {
        if (++sequences_ > sequenceCapacity_) {
            Log::Warning("Tweens: more than " + std::to_string(sequenceCapacity_) +
                         " sequences are alive; growing the reservation to " +
                         std::to_string(sequenceCapacity_ * 2));
            sequenceCapacity_ *= 2;
            active_.reserve(static_cast<size_t>(tweenerCapacity_ + sequenceCapacity_));
        }
    } else if (++tweeners_ > tweenerCapacity_) {
        Log::Warning("Tweens: more than " + std::to_string(tweenerCapacity_) +
                     " tweeners are alive; growing the reservation to " +
                     std::to_string(tweenerCapacity_ * 2));
        tweenerCapacity_ *= 2;
        active_.reserve(static_cast<size_t>(tweenerCapacity_ + sequenceCapacity_));
    }
}

TweenHandle TweenSystem::Add(std::unique_ptr<Tween> tween) {
    if (!tween) {
        Log::Error("Tweens: cannot add a missing tween");
        return {};
    }
    // Adopt sets system_, so a non-null one means the tween is already taken. A refused tween is
    // destroyed along with the parameter.
    if (tween->system_ || tween->killed_) {
        Log::Error("Tweens: a tween can be added only once");
        return {};
    }
    Tween* raw = tween.get();
    Adopt(*raw);
    raw->slot_ = active_.size();
    active_.push_back(std::move(tween));
    return TweenHandle(raw);
}

SequenceHandle TweenSystem::AddSequence(TweenTarget target) {
    auto sequence = std::make_unique<Sequence>(std::move(target));
    Sequence* raw = sequence.get();
    Add(std::move(sequence));
    return SequenceHandle(raw);
}

std::unique_ptr<Tween> TweenSystem::Detach(Tween& tween) {
    // Comparing pointers catches an outdated slot number, such as the one a tween keeps after an
    // earlier Detach.
    if (tween.system_ != this || tween.parent_ || tween.slot_ >= active_.size() ||
        active_[tween.slot_].get() != &tween) {
        return nullptr;
    }
    needsCompact_ = true;
    return std::move(active_[tween.slot_]);
}

// Lowers the count at once but leaves the object in its slot, so a loop standing on this tween can
// still read it until Compact.
void TweenSystem::Killed(Tween& tween) {
    if (tween.isSequence()) {
        --sequences_;
    } else {
        --tweeners_;
    }
    needsCompact_ = true;
}

// Closes gaps in place, keeping the order. From [A, null, C, D killed, E], C moves to slot 1 and E
// to slot 2, then resize(3) destroys D. It waits while a step runs, since moving entries would
// upset that loop's index.
void TweenSystem::Compact() {
    if (!needsCompact_ || updating_ > 0) return;
    needsCompact_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        if (!active_[i] || active_[i]->killed_) continue;
        if (kept != i) active_[kept] = std::move(active_[i]);
        active_[kept]->slot_ = kept;
        ++kept;
    }
    active_.resize(kept);
}

void TweenSystem::AfterRoutines(float delta) {
    Compact();
    ++updating_;
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens made during this step start on the next one.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = active_[i].get();
        if (!tween || tween->killed_) continue;
        // Checked before Advance because a setter may hold a raw pointer to the target, as the
        // transform tweens do.
        if (!tween->TargetAlive()) {
            tween->Kill(true);
            continue;
        }
        if (!tween->playing_ || tween->complete_) continue;
        // With delta 0.01, unscaled 0.02 and timeScale_ 2, an independent tween advances by 0.04
        // and an ordinary one by 0.02.
        tween->Advance((tween->independent_ ? unscaled : delta) * tween->timeScale_);
        tween->FinishIfComplete();
    }
    --updating_;
    Compact();
}

int TweenSystem::Kill(const TweenTarget& target, bool complete) {
    // Unbound tweens have a null key too, so an empty target would otherwise match them all.
    if (target.empty()) return 0;
    int affected = 0;
    // Tweens made by callbacks on the way are left alone.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = active_[i].get();
        if (!tween || tween->killed_ || !(tween->target_ == target)) continue;
        if (complete) tween->CompleteNow();
        tween->Kill(false);
        ++affected;
    }
    return affected;
}

int TweenSystem::Complete(const TweenTarget& target) {
    if (target.empty()) return 0;
    int affected = 0;
    // Tweens made by callbacks on the way are left alone.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = active_[i].get();
        if (!tween || tween->killed_ || tween->complete_ || !(tween->target_ == target)) continue;
        if (tween->CompleteNow()) ++affected;
    }
    return affected;
}

int TweenSystem::Pause(const TweenTarget& target) {
    if (target.empty()) return 0;
    int affected = 0;
    for (auto& tween : active_) {
        if (!tween || tween->killed_ || !tween->playing_ || !(tween->target_ == target)) continue;
        tween->playing_ = false;
        ++affected;
    }
    return affected;
}

int TweenSystem::Play(const TweenTarget& target) {
    if (target.empty()) return 0;
    int affected = 0;
    for (auto& tween : active_) {
        if (!tween || tween->killed_ || tween->playing_ || tween->complete_ || !(tween->target_ == target))
            continue;
        tween->playing_ = true;
        ++affected;
    }
    return affected;
}

bool TweenSystem::IsTweening(const TweenTarget& target, bool playingOnly) const {
    if (target.empty()) return false;
    for (const auto& tween : active_) {
        if (!tween || tween->killed_ || !(tween->target_ == target)) continue;
        if (!playingOnly || tween->isPlaying()) return true;
    }
    return false;
}

// Has no target test, so unbound tweens, which Kill cannot reach, go as well.
int TweenSystem::KillAll(bool complete) {
    int affected = 0;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = active_[i].get();
        if (!tween || tween->killed_) continue;
        if (complete) tween->CompleteNow();
        tween->Kill(false);
        ++affected;
    }
    return affected;
}

// Looks at top-level entries only: a playing sequence adds one however many tweens it holds,
// unlike tweenerCount.
int TweenSystem::PlayingCount() const {
    int playing = 0;
    for (const auto& tween : active_) {
        if (tween && tween->isPlaying()) ++playing;
    }
    return playing;
}

}  // namespace engine
