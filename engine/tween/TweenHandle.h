#pragma once
#include "engine/tween/TweenRef.h"

namespace engine {

// Handle to any tween (a tweener or a sequence); see TweenRef and BasicTweenHandle.
class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : BasicTweenHandle(tween) {}
    TweenHandle(const TweenRef& other) : BasicTweenHandle(other.get()) {}
};

}  // namespace engine
