#pragma once
#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "services/utils/IWeighted.h"
#include "services/utils/RandomSource.h"

namespace orvane {

// Draws one of its items with a chance in proportion to its weight. A negative weight counts as 0.
template <class T>
class RandomWeightedPicker {
    static_assert(std::is_base_of_v<IWeighted, T>, "the picker's items carry a weight");

public:
    explicit RandomWeightedPicker(std::vector<T> items) : _items(std::move(items)) {
        for (const T& item : _items) _totalWeight += WeightOf(item);
    }

    // None when no item can be drawn: every weight 0, or the draw landing exactly on the total.
    std::optional<T> Next() const {
        // The draw is made in single precision, as the weights' sum is narrowed for it.
        double r = static_cast<double>(RandomSource::Range(0.0f, static_cast<float>(_totalWeight)));
        for (const T& item : _items) {
            r -= WeightOf(item);
            if (r < 0) return item;
        }
        return std::nullopt;
    }

    double TotalWeight() const { return _totalWeight; }

private:
    static double WeightOf(const T& item) { return std::max(0.0, item.Weight()); }

    std::vector<T> _items;
    double _totalWeight = 0;
};

}  // namespace orvane
