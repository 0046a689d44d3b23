#pragma once
#include <optional>
#include <vector>

#include "services/ads/mediation/IAdsShowBehaviour.h"
#include "services/ads/mediation/NetworkStack.h"

namespace orvane {

// Stays with one network until it fails, climbing from the lightest to the heaviest; a success goes back to
// the lightest.
class AdsShowBehaviourWeightIsPriorityAndForce : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo& network) override;
    void ReportNetworkFail(const AdsNetworkInfo& network) override;
    std::optional<AdsNetworkInfo> Next() override;

private:
    std::vector<AdsNetworkInfo> _networks;
    NetworkStack _networksStacks;
};

}  // namespace orvane
