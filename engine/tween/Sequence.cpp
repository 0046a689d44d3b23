/*
 * Plays child tweens and callbacks placed on a shared timeline. Adding an item stretches duration_
 * as needed; Apply then turns loop progress into timeline positions, and Run moves the items from
 * one position to the next, forwards or backwards. The sequence owns its children and drives them
 * itself, so their own delay and auto-kill are switched off. A callback can kill the sequence
 * midway, which is why killed_ is checked after each run that more work follows.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence::Sequence(TweenTarget target) : Tween(std::move(target), 0) {}

bool Sequence::IsSelfOrAncestor(const Tween* tween) const {
    for (const Tween* at = this; at; at = at->parent_) {
        if (at == tween) return true;
    }
    return false;
}

bool Sequence::Place(float at, std::unique_ptr<Tween> tween) {
    if (!tween) {
        Log::Error("Sequence: cannot add a missing tween");
        return false;
    }
    Tween& child = *tween;
    child.parent_ = this;
    // The delay becomes part of the position and is then cleared, or it would count twice: at 2
    // with delay 0.5 the child starts at 2.5.
    at += child.delay_;
    if (at < 0) at = 0;
    child.delay_ = 0;
    child.elapsedDelay_ = 0;
    child.delayComplete_ = true;
    child.autoKill_ = false;
    // Loops must be finite before FullDuration is used to extend the timeline.
    if (child.loops_ < 0) {
        Log::Warning("Sequence: a tween with infinite loops was added; it plays one loop");
        child.loops_ = 1;
    }
    // Join starts at this point, delay included. Callbacks and intervals leave it alone.
    lastInsert_ = at;
    duration_ = std::max(duration_, at + child.FullDuration());
    items_.push_back(Item{at, std::move(tween), {}});
    return true;
}

bool Sequence::Append(std::unique_ptr<Tween> tween) {
    return Place(duration_, std::move(tween));
}

bool Sequence::Join(std::unique_ptr<Tween> tween) {
    return Place(lastInsert_, std::move(tween));
}

bool Sequence::Insert(float at, std::unique_ptr<Tween> tween) {
    return Place(at, std::move(tween));
}

void Sequence::AppendInterval(float seconds) {
    if (seconds > 0) duration_ += seconds;
}

void Sequence::AppendCallback(Callback callback) {
    InsertCallback(duration_, std::move(callback));
}

void Sequence::InsertCallback(float at, Callback callback) {
    // Run takes an item without a callback to be a tween, so an empty one must not be stored.
    if (!callback) return;
    at = std::max(at, 0.0f);
    duration_ = std::max(duration_, at);
    items_.push_back(Item{at, nullptr, std::move(callback)});
}

float Sequence::Timeline(int loop, float fraction) const {
    // Flipped before easing, so a backward loop retraces the forward path: with a linear ease and
    // duration 4, fraction 0.25 gives 3.
    if (IsBackwardLoop(loop)) fraction = 1 - fraction;
    return Eased(fraction) * duration_;
}

void Sequence::Run(float from, float to, bool inclusive) {
    const bool forward = to >= from;
    // Items added by a callback wait for a later run. Each turn indexes the vector afresh, since
    // adding may move its storage.
    const size_t count = items_.size();
    for (size_t n = 0; n < count; ++n) {
        Item& item = items_[forward ? n : count - 1 - n];
        if (item.callback) {
            // The starting edge is left out unless inclusive: steps 1 to 2 and 2 to 3 fire a
            // callback at 2 once.
            const bool reached = forward
                                     ? (item.at > from || (inclusive && item.at == from)) && item.at <= to
                                     : (item.at < from || (inclusive && item.at == from)) && item.at >= to;
            if (reached) {
                // The callback may add to the sequence; call a copy.
                Callback callback = item.callback;
                callback();
            }
        } else {
            Tween& child = *item.tween;
            const float end = item.at + child.FullDuration();
            const float low = forward ? from : to;
            const float high = forward ? to : from;
            if (item.at > high || end < low) continue;
            if (!child.TargetAlive()) {
                KillRoot();
                return;
            }
            // A child passed over in one step still lands on its end: at 2 with length 1, a step
            // to 4 sends it to 1.
            child.GotoElapsed(std::clamp(to - item.at, 0.0f, end - item.at));
        }
        if (killed_) return;
    }
}

void Sequence::Apply(int prevLoop, float prevFraction, bool first) {
    const int loop = LoopIndex();
    const float to = Timeline(loop, LoopFraction());
    if (first) {
        prevLoop = 0;
        // Fires callbacks at time 0, which the half-open step below would miss.
        Run(0, 0, true);
        if (killed_) return;
        prevFraction = 0;
    }
    const float from = Timeline(prevLoop, prevFraction);
    if (loop <= prevLoop) {
        Run(from, to, false);
        return;
    }
    // Finish the loop we were in, then enter the new one.
    Run(from, Timeline(prevLoop, 1), false);
    if (killed_) return;
    const float start = Timeline(loop, 0);
    if (loopType_ == LoopType::Yoyo) {
        const float turn = Timeline(prevLoop, 1);
        // The two points differ when a long step skips a loop; the run then crosses the timeline
        // to where the new loop starts.
        if (turn != start) Run(turn, start, false);
        if (killed_) return;
        Run(start, to, false);
    } else {
        // Reverse order lets the earliest added child restore its start value last when several
        // drive the same property.
        for (size_t n = items_.size(); n-- > 0;) {
            if (items_[n].tween) items_[n].tween->Rewind();
        }
        // Inclusive, so callbacks at the loop's start fire again on each restart.
        Run(start, to, true);
    }
}

void Sequence::Rewind() {
    ResetState();
    for (size_t n = items_.size(); n-- > 0;) {
        if (items_[n].tween) items_[n].tween->Rewind();
    }
}

void Sequence::OnKilled() {
    for (Item& item : items_) {
        if (item.tween) item.tween->Kill(true);
    }
}

}  // namespace engine
