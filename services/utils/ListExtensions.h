#pragma once
#include <vector>

#include "engine/core/Random.h"

namespace orvane {

class ListExtensions {
public:
    // An element drawn uniformly; the element type's empty value for an empty list.
    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace orvane
