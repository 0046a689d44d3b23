#pragma once
#include <cstdint>
#include <string>

namespace orvane {

// An ad network the configuration lists.
struct SupportedAdsNetwork {
    int32_t NetworkId = 0;
    std::string NetworkName;
};

}  // namespace orvane
