#pragma once
#include <optional>
#include <vector>

#include "services/ads/mediation/IAdsShowBehaviour.h"
#include "services/utils/RandomWeightedPicker.h"

namespace orvane {

// Every request goes to a network drawn by weight; outcomes change nothing.
class AdsShowBehaviourRandom : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo&) override {}
    void ReportNetworkFail(const AdsNetworkInfo&) override {}
    std::optional<AdsNetworkInfo> Next() override;

private:
    std::vector<AdsNetworkInfo> _networks;
    std::optional<RandomWeightedPicker<AdsNetworkInfo>> _randomPicker;
};

}  // namespace orvane
