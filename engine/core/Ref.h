#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Handle to a scene object, a component or an interface of one; reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Bind(other.get());
    }

    T* get() const { return ptr_ && (!token_ || token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when the handle was set to something that has since been destroyed.
    bool WasDestroyed() const { return ptr_ && token_ && !token_->alive; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    void Bind(T* target) {
        ptr_ = target;
        token_.reset();
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            token_ = static_cast<const Object*>(target)->lifeToken();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const Object*>(target)) token_ = object->lifeToken();
        }
    }

    T* ptr_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

// True when the pointer is set and its object is not destroyed; works for interfaces too.
template <class T>
bool IsAlive(const T* target) {
    if (!target) return false;
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(target)->lifeToken()->alive;
    } else if constexpr (std::is_polymorphic_v<T>) {
        auto* object = dynamic_cast<const Object*>(target);
        return !object || object->lifeToken()->alive;
    } else {
        return true;
    }
}

}  // namespace engine
