#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The targets of a list of handles that are still alive, in list order.
template <class T>
std::vector<T*> AliveTargets(const std::vector<Ref<T>>& list) {
    std::vector<T*> alive;
    alive.reserve(list.size());
    for (const Ref<T>& held : list) {
        if (T* target = held.get()) alive.push_back(target);
    }
    return alive;
}

}  // namespace engine
