#pragma once
#include <vector>

#include "services/utils/RandomSource.h"

namespace orvane {

class ListExtensions {
public:
    // An element drawn uniformly; the element type's empty value for an empty list.
    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        if (list.empty()) return T{};
        const int count = static_cast<int>(list.size());
        int index = RandomSource::Range(0, count);
        // A replaced draw is trusted no further than the list's bounds.
        if (index < 0 || index >= count) index = 0;
        return list[static_cast<size_t>(index)];
    }
};

}  // namespace orvane
