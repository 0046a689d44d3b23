#pragma once
#include <vector>

#include "services/config/AdsNetworkInfo.h"

namespace orvane {

// The stack the failure-driven behaviours climb: the sorted networks pushed heaviest first, so the lightest
// is on top. The back of the vector is the top.
class NetworkStack {
public:
    // Builds the stack afresh when there is none yet or it is empty; true when it was rebuilt.
    bool RebuildWhenNeeded(const std::vector<AdsNetworkInfo>& sorted) {
        if (!built_ || stack_.empty()) {
            Rebuild(sorted);
            return true;
        }
        return false;
    }
    void Rebuild(const std::vector<AdsNetworkInfo>& sorted) {
        stack_ = sorted;
        built_ = true;
    }
    bool Empty() const { return stack_.empty(); }
    const AdsNetworkInfo& Top() const { return stack_.back(); }
    void Pop() {
        if (!stack_.empty()) stack_.pop_back();
    }

private:
    std::vector<AdsNetworkInfo> stack_;
    bool built_ = false;
};

}  // namespace orvane
