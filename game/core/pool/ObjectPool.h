#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// A stack of released objects handed out again before new ones are made. Objects are held as handles, so one
// destroyed while kept is simply skipped.
template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T*()> create;
        std::function<void(T*)> onGet;
        std::function<void(T*)> onRelease;
        std::function<void(T*)> onDestroy;
    };

    // collectionCheck refuses (with an error) an object released while already kept; at most maxSize
    // objects are kept, a release beyond that destroys the object instead.
    ObjectPool(Callbacks callbacks, bool collectionCheck, int initialCapacity, int maxSize)
        : callbacks_(std::move(callbacks)),
          collectionCheck_(collectionCheck),
          maxSize_(std::max(maxSize, 1)) {
        kept_.reserve(static_cast<size_t>(std::clamp(initialCapacity, 0, maxSize_)));
    }
    ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A kept object, or a new one when none is kept; null when creation fails.
    T* Get() {
        T* object = nullptr;
        while (!object && !kept_.empty()) {
            object = kept_.back().get();
            kept_.pop_back();
        }
        if (!object && callbacks_.create) object = callbacks_.create();
        if (object && callbacks_.onGet) callbacks_.onGet(object);
        return object;
    }

    void Release(T* object) {
        if (!object) {
            engine::Log::Error("ObjectPool: cannot release a missing object");
            return;
        }
        if (collectionCheck_ && Contains(object)) {
            engine::Log::Error("Trying to release an object that has already been released to the pool.");
            return;
        }
        if (callbacks_.onRelease) callbacks_.onRelease(object);
        if (CountInactive() < maxSize_) {
            kept_.emplace_back(object);
        } else if (callbacks_.onDestroy) {
            callbacks_.onDestroy(object);
        }
    }

    int CountInactive() const {
        return static_cast<int>(
            std::count_if(kept_.begin(), kept_.end(), [](const auto& kept) { return kept; }));
    }
    bool Contains(const T* object) const {
        return std::any_of(kept_.begin(), kept_.end(),
                           [&](const auto& kept) { return kept.get() == object; });
    }
    // Destroys every kept object.
    void Clear() {
        auto kept = std::move(kept_);
        kept_.clear();
        for (auto& handle : kept) {
            if (T* object = handle.get(); object && callbacks_.onDestroy) callbacks_.onDestroy(object);
        }
    }

private:
    Callbacks callbacks_;
    bool collectionCheck_;
    int maxSize_;
    std::vector<engine::Ref<T>> kept_;
};
