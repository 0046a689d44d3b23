#pragma once
#include <optional>
#include <vector>

#include "services/ads/mediation/IAdsShowBehaviour.h"
#include "services/ads/mediation/NetworkStack.h"

namespace orvane {

// Each network serves the number of requests in a row that the metadata key named after it gives (1 without
// the key), from the lightest to the heaviest, then the cycle starts over. A failure moves on at once.
class AdsShowBehaviourWeightIsPriorityAndSpecified : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo&) override {}
    void ReportNetworkFail(const AdsNetworkInfo& network) override;
    std::optional<AdsNetworkInfo> Next() override;

private:
    // The configured count of a network.
    static int CountOf(const AdsNetworkInfo& network);
    // _currentNetworkLeft from the top network; when no network has a count of 1 or more, each counts as 1.
    void TakeCountOfTop();
    void RebuildWhenNeeded();

    std::vector<AdsNetworkInfo> _networks;
    NetworkStack _networksStacks;
    int _currentNetworkLeft = 0;
};

}  // namespace orvane
