/*
 * Builds a weighted picker from the networks and draws from it; before Initialize, Next gives
 * nothing.
 */
#include "services/ads/mediation/AdsShowBehaviourRandom.h"

namespace orvane {

void AdsShowBehaviourRandom::Initialize(const std::vector<AdsNetworkInfo>& networks) {
    _networks = networks;
    _randomPicker.emplace(networks);
}

std::optional<AdsNetworkInfo> AdsShowBehaviourRandom::Next() {
    return _randomPicker ? _randomPicker->Next() : std::nullopt;
}

}  // namespace orvane
