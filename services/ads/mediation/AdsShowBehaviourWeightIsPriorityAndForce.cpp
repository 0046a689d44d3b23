/*
 * Offers the top of a network stack without popping it; only a reported failure uncovers the next
 * one, whichever network the report names.
 */
#include "services/ads/mediation/AdsShowBehaviourWeightIsPriorityAndForce.h"

#include "services/ads/mediation/SortedNetworks.h"

namespace orvane {

void AdsShowBehaviourWeightIsPriorityAndForce::Initialize(const std::vector<AdsNetworkInfo>& networks) {
    _networks = SortedByWeight(networks);
    _networksStacks.RebuildWhenNeeded(_networks);
}

std::optional<AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndForce::Next() {
    _networksStacks.RebuildWhenNeeded(_networks);
    if (_networksStacks.Empty()) return std::nullopt;
    return _networksStacks.Top();
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkSuccess(const AdsNetworkInfo&) {
    _networksStacks.Rebuild(_networks);
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkFail(const AdsNetworkInfo&) {
    _networksStacks.Pop();
    // Refills the stack once the heaviest has failed: weights 5, 3, 1 are offered as 1, 3, 5, then
    // 1 again.
    _networksStacks.RebuildWhenNeeded(_networks);
}

}  // namespace orvane
