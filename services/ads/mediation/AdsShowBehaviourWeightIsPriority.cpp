/*
 * Walks the networks in order of falling weight, one step per request, whatever outcomes are
 * reported.
 */
#include "services/ads/mediation/AdsShowBehaviourWeightIsPriority.h"

#include <algorithm>

#include "services/ads/mediation/SortedNetworks.h"

namespace orvane {

void AdsShowBehaviourWeightIsPriority::Initialize(const std::vector<AdsNetworkInfo>& networks) {
    _networks = SortedByWeight(networks);
}

std::optional<AdsNetworkInfo> AdsShowBehaviourWeightIsPriority::Next() {
    if (_networks.empty()) return std::nullopt;
    const int count = static_cast<int>(_networks.size());
    const AdsNetworkInfo& network = _networks[static_cast<size_t>(std::clamp(_currentIndex, 0, count - 1))];
    // Wraps after the last entry, so three networks are served as 0, 1, 2, 0.
    if (++_currentIndex >= count) _currentIndex = 0;
    return network;
}

}  // namespace orvane
