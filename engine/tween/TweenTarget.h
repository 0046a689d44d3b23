#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// What a tween is bound to: a key for look-ups by target and, when known, a liveness signal. A tween whose
// target dies is killed without calling its callbacks.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    // Scene objects, transforms and components: alive while the object is.
    TweenTarget(const Object* object) : key_(object) {
        if (object) token_ = object->lifeToken();
    }
    // Anything shared by pointer (materials, view models): alive while any owner holds it.
    template <class T>
    TweenTarget(const std::shared_ptr<T>& shared)
        : key_(shared.get()), weak_(shared), shared_(shared != nullptr) {}
    // Plain key without a liveness signal; the caller kills the tweens before the key goes away.
    static TweenTarget Key(const void* key) {
        TweenTarget target;
        target.key_ = key;
        return target;
    }

    const void* key() const { return key_; }
    bool empty() const { return key_ == nullptr; }
    // False once the bound object is destroyed; an empty target is always alive.
    bool alive() const {
        if (token_) return token_->alive;
        return !shared_ || !weak_.expired();
    }

    friend bool operator==(const TweenTarget& a, const TweenTarget& b) { return a.key_ == b.key_; }

private:
    const void* key_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
    std::weak_ptr<const void> weak_;
    bool shared_ = false;
};

}  // namespace engine
