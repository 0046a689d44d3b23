/*
 * Forwards timeline building to the live sequence behind the handle, and does nothing when that
 * sequence is gone. The three calls that add a tween meet in Add, which checks the tween before
 * detaching it from its system, so a tween refused by those checks stays with its owner. Builders
 * return a copy of the handle, so a chain goes on even after an error.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

SequenceHandle SequenceHandle::Add(const TweenRef& tween, Where where, float at) const {
    Sequence* target = sequence();
    if (!target) return *this;
    Tween* child = tween.get();
    if (!child) {
        Log::Error("Sequence: cannot add an inactive tween");
        return *this;
    }
    if (child->isNested()) {
        Log::Error("Sequence: the tween is already inside a sequence");
        return *this;
    }
    // A root sequence is not nested, so the check above lets it through: with B inside A, adding A
    // to B is stopped only here.
    if (target->IsSelfOrAncestor(child)) {
        Log::Error("Sequence: a sequence cannot contain itself");
        return *this;
    }
    // From reads start values without setting startNotified_, so a tween primed that way can still
    // be added.
    if (child->startNotified_) {
        Log::Error("Sequence: the tween has already started");
        return *this;
    }
    TweenSystem* system = child->system_;
    std::unique_ptr<Tween> owned = system ? system->Detach(*child) : nullptr;
    if (!owned) {
        Log::Error("Sequence: the tween does not belong to a tween system");
        return *this;
    }
    switch (where) {
        case Where::End:
            target->Append(std::move(owned));
            break;
        case Where::LastStart:
            target->Join(std::move(owned));
            break;
        case Where::At:
            target->Insert(at, std::move(owned));
            break;
    }
    return *this;
}

SequenceHandle SequenceHandle::Append(const TweenRef& tween) const {
    return Add(tween, Where::End, 0);
}

SequenceHandle SequenceHandle::Join(const TweenRef& tween) const {
    return Add(tween, Where::LastStart, 0);
}

SequenceHandle SequenceHandle::Insert(float at, const TweenRef& tween) const {
    return Add(tween, Where::At, at);
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (Sequence* target = sequence()) target->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(Callback callback) const {
    if (Sequence* target = sequence()) target->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float at, Callback callback) const {
    if (Sequence* target = sequence()) target->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
