#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Multicast event. Listeners are raised in subscription order over a snapshot taken at the raise: a listener
// added or removed during a raise takes effect from the next raise. A listener bound to a scene object is
// skipped once that object is destroyed. Duplicates are allowed; Remove takes away the most recent match.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    // Member function listener; its identity is the object and the method.
    template <class C>
    void Add(C* object, void (C::*method)(Args...)) {
        auto listener = std::make_shared<Listener>();
        listener->key = KeyOf(object, method);
        listener->function = [object, method](Args... args) { (object->*method)(args...); };
        Bind(*listener, object);
        listeners_.push_back(std::move(listener));
    }
    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        RemoveKey(KeyOf(object, method));
    }

    // Function listener identified by an owner pointer and an optional tag; bound to the owner's life when
    // the owner is a scene object or component.
    template <class Owner>
    void Add(const Owner* owner, Function function, int tag = 0) {
        auto listener = std::make_shared<Listener>();
        listener->key = KeyOf(owner, tag);
        listener->function = std::move(function);
        Bind(*listener, owner);
        listeners_.push_back(std::move(listener));
    }
    template <class Owner>
    void Remove(const Owner* owner, int tag = 0) {
        RemoveKey(KeyOf(owner, tag));
    }

    // Unowned function listener; removed with the returned id.
    uint64_t Add(Function function) {
        auto listener = std::make_shared<Listener>();
        listener->id = ++nextId_;
        listener->function = std::move(function);
        listeners_.push_back(std::move(listener));
        return nextId_;
    }
    void Remove(uint64_t id) {
        if (id == 0) return;  // zero is no subscription; keyed listeners carry it
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->id == id) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Raise(Args... args) {
        if (listeners_.empty()) return;
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (listener->bound && !listener->life->alive) continue;
            listener->function(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    bool HasListeners() const { return !listeners_.empty(); }
    size_t Count() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    struct Listener {
        std::string key;
        uint64_t id = 0;
        Function function;
        std::shared_ptr<const LifeToken> life;
        bool bound = false;
    };

    template <class P>
    static std::string KeyOf(const void* object, const P& extra) {
        std::string key(sizeof(object) + sizeof(P), '\0');
        std::memcpy(key.data(), &object, sizeof(object));
        std::memcpy(key.data() + sizeof(object), &extra, sizeof(P));
        return key;
    }
    template <class Owner>
    static void Bind(Listener& listener, const Owner* owner) {
        if constexpr (std::is_base_of_v<Object, Owner>) {
            if (owner) {
                listener.life = static_cast<const Object*>(owner)->lifeToken();
                listener.bound = true;
            }
        } else if constexpr (std::is_polymorphic_v<Owner>) {
            if (auto* object = dynamic_cast<const Object*>(owner)) {
                listener.life = object->lifeToken();
                listener.bound = true;
            }
        }
    }
    void RemoveKey(const std::string& key) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->id == 0 && (*it)->key == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    uint64_t nextId_ = 0;
};

}  // namespace engine
