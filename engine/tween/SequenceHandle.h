#pragma once
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRef.h"

namespace engine {

// Handle to a sequence with the timeline builders. Adding a tween moves it into the sequence; a killed,
// nested or running tween is refused with an error.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence* sequence) : BasicTweenHandle(sequence) {}

    SequenceHandle Append(const TweenRef& tween) const;
    // At the start of the tween added last.
    SequenceHandle Join(const TweenRef& tween) const;
    SequenceHandle Insert(float at, const TweenRef& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle AppendCallback(Callback callback) const;
    SequenceHandle InsertCallback(float at, Callback callback) const;

private:
    Sequence* sequence() const { return static_cast<Sequence*>(get()); }
    enum class Where { End, LastStart, At };
    SequenceHandle Add(const TweenRef& tween, Where where, float at) const;
};

}  // namespace engine
