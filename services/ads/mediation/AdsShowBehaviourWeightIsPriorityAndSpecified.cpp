#include "services/ads/mediation/AdsShowBehaviourWeightIsPriorityAndSpecified.h"

#include <algorithm>

#include "services/Logger.h"
#include "services/Orvane.h"
#include "services/ads/mediation/SortedNetworks.h"

namespace orvane {

int AdsShowBehaviourWeightIsPriorityAndSpecified::CountOf(const AdsNetworkInfo& network) {
    if (!Orvane::HasMetadataKey(network.NetworkName)) return 1;
    return Orvane::GetMetadataValue<int>(network.NetworkName, 0);
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::TakeCountOfTop() {
    if (_networksStacks.Empty()) return;
    _currentNetworkLeft = CountOf(_networksStacks.Top());
    if (_currentNetworkLeft >= 1) return;
    // Without any network that may serve, the steps would never yield one: every network then serves once.
    const bool noneServes = std::none_of(_networks.begin(), _networks.end(),
                                         [](const AdsNetworkInfo& n) { return CountOf(n) >= 1; });
    if (noneServes) _currentNetworkLeft = 1;
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::RebuildWhenNeeded() {
    if (_networksStacks.RebuildWhenNeeded(_networks)) TakeCountOfTop();
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::Initialize(const std::vector<AdsNetworkInfo>& networks) {
    _networks = SortedByWeight(networks);
    RebuildWhenNeeded();
}

std::optional<AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndSpecified::Next() {
    // Two cycles always reach a network that serves (counts are read again at each rebuild); the cap only
    // guards against a count that changes under the loop.
    const size_t maxSteps = 2 * _networks.size() + 2;
    for (size_t step = 0; step < maxSteps; ++step) {
        RebuildWhenNeeded();
        if (_networksStacks.Empty()) return std::nullopt;
        if (_currentNetworkLeft < 1) {
            _networksStacks.Pop();
            TakeCountOfTop();
            continue;
        }
        --_currentNetworkLeft;
        return _networksStacks.Top();
    }
    Logger::Error("no network of the group has a request left");
    return std::nullopt;
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::ReportNetworkFail(const AdsNetworkInfo&) {
    _networksStacks.Pop();
    TakeCountOfTop();
    RebuildWhenNeeded();
}

}  // namespace orvane
