#pragma once
#include <cstdint>
#include <string>

namespace orvane {

// An ad type the configuration lists networks for.
struct SupportedAdsType {
    int32_t TypeId = 0;
    std::string TypeName;
};

}  // namespace orvane
