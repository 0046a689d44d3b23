#pragma once
#include <cstddef>
#include <deque>
#include <utility>

namespace sdk {

// What a stand-in SDK was asked, newest last, bounded: past the cap the oldest entry goes, so a long run
// never grows it without end.
template <class T, size_t Cap = 256>
class RecentCalls {
public:
    void Add(T item) {
        if (items_.size() >= Cap) items_.pop_front();
        items_.push_back(std::move(item));
    }
    const std::deque<T>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& back() const { return items_.back(); }
    void clear() { items_.clear(); }
    static constexpr size_t cap() { return Cap; }

private:
    std::deque<T> items_;
};

}  // namespace sdk
