#pragma once
#include <optional>
#include <vector>

#include "services/ads/mediation/IAdsShowBehaviour.h"

namespace orvane {

// A round robin that begins with the heaviest network; outcomes change nothing.
class AdsShowBehaviourWeightIsPriority : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo&) override {}
    void ReportNetworkFail(const AdsNetworkInfo&) override {}
    std::optional<AdsNetworkInfo> Next() override;

private:
    std::vector<AdsNetworkInfo> _networks;
    int _currentIndex = 0;
};

}  // namespace orvane
