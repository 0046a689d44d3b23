#pragma once
#include <optional>
#include <vector>

#include "services/config/AdsNetworkInfo.h"

namespace orvane {

// Decides which network of one ad type serves the next request; the outcome of each try is reported back.
class IAdsShowBehaviour {
public:
    virtual ~IAdsShowBehaviour() = default;
    virtual void Initialize(const std::vector<AdsNetworkInfo>& networks) = 0;
    virtual void ReportNetworkSuccess(const AdsNetworkInfo& network) = 0;
    virtual void ReportNetworkFail(const AdsNetworkInfo& network) = 0;
    // None when no network can be given.
    virtual std::optional<AdsNetworkInfo> Next() = 0;
};

}  // namespace orvane
