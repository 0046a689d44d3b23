#pragma once
#include <algorithm>
#include <vector>

#include "services/config/AdsNetworkInfo.h"

namespace orvane {

// The networks from the heaviest to the lightest; equal weights keep their configuration order.
inline std::vector<AdsNetworkInfo> SortedByWeight(std::vector<AdsNetworkInfo> networks) {
    std::stable_sort(networks.begin(), networks.end(), [](const AdsNetworkInfo& a, const AdsNetworkInfo& b) {
        return a.Weight() > b.Weight();
    });
    return networks;
}

}  // namespace orvane
