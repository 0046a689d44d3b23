#pragma once
#include <cstdint>
#include <string>

#include "services/utils/IWeighted.h"

namespace orvane {

// One ad network of the remote configuration under one ad type.
struct AdsNetworkInfo : IWeighted {
    int32_t Id = 0;
    // The ad type's number; networks are grouped by it.
    int32_t TypeId = 0;
    // The network's name ("network_iid"), matched against the names the game registers its adapters under.
    std::string NetworkName;
    // The ad type's name ("type_iid"), such as "interstitial" or "video".
    std::string TypeName;
    double weight = 0;

    double Weight() const override { return weight; }
};

}  // namespace orvane
