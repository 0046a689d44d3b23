#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// A sequence whose elements come in a random order drawn afresh at every enumeration: each begin() draws one
// random key per element and orders by it (equal keys keep their order).
template <class T>
class RandomizedSequence {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(std::shared_ptr<const std::vector<T>> order) : order_(std::move(order)) {}

        reference operator*() const { return (*order_)[index_]; }
        pointer operator->() const { return &(*order_)[index_]; }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index_;
            return before;
        }
        // Any iterator at its end equals the end iterator.
        friend bool operator==(const iterator& a, const iterator& b) {
            if (a.AtEnd() || b.AtEnd()) return a.AtEnd() && b.AtEnd();
            return a.order_ == b.order_ && a.index_ == b.index_;
        }

    private:
        bool AtEnd() const { return !order_ || index_ >= order_->size(); }

        // The order of this enumeration, shared by copies of the iterator.
        std::shared_ptr<const std::vector<T>> order_;
        size_t index_ = 0;
    };

    explicit RandomizedSequence(std::vector<T> source) : source_(std::move(source)) {}

    // Starts an enumeration in a freshly drawn order.
    iterator begin() const { return iterator(Draw()); }
    iterator end() const { return iterator(); }
    size_t size() const { return source_.size(); }

private:
    std::shared_ptr<const std::vector<T>> Draw() const {
        std::vector<std::pair<float, size_t>> keys;
        keys.reserve(source_.size());
        for (size_t i = 0; i < source_.size(); ++i) keys.emplace_back(engine::Random::Value(), i);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto ordered = std::make_shared<std::vector<T>>();
        ordered->reserve(source_.size());
        for (const auto& key : keys) ordered->push_back(source_[key.second]);
        return ordered;
    }

    std::vector<T> source_;
};
