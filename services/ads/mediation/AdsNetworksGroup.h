#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/mediation/IAdsShowBehaviour.h"
#include "services/ads/mediation/SupportedAdsNetwork.h"
#include "services/config/AdsNetworkInfo.h"

namespace orvane {

// The networks of one ad type with the behaviour that picks among them. Copies share the behaviour.
struct AdsNetworksGroup {
    int32_t TypeId = 0;
    // The type name of the first network seen with this type id.
    std::string TypeName;
    // In configuration order.
    std::vector<AdsNetworkInfo> Networks;
    std::shared_ptr<IAdsShowBehaviour> _showBehaviour;
    // (id, name) of each network in order, duplicates kept.
    std::vector<SupportedAdsNetwork> CachedNetworks;
};

}  // namespace orvane
