#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/mediation/AdsNetworksGroup.h"
#include "services/ads/mediation/SupportedAdsNetwork.h"
#include "services/ads/mediation/SupportedAdsType.h"
#include "services/config/AdsNetworkInfo.h"

namespace orvane {

// The mediation: the configured networks grouped by ad type, each group with its own show behaviour. It
// names the network for the next request of a type and hears the outcome of every try.
class AdsNetworksSystem {
public:
    explicit AdsNetworksSystem(const std::vector<AdsNetworkInfo>& networks);

    // (id, name) of the network to try; (-1, "") when none can be given (logged).
    std::pair<int32_t, std::string> NextAdNetworkForType(int32_t adTypeId);
    std::pair<int32_t, std::string> NextAdNetworkForType(const std::string& adTypeName);
    // The group's networks; none for an unknown type (logged).
    std::vector<SupportedAdsNetwork> GetSupportedAdsNetworksForType(const std::string& adTypeName) const;
    void ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName);
    void ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return _supportedAdsTypes; }
    const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() const { return _supportedAdsNetworks; }

private:
    AdsNetworksGroup* GroupByName(const std::string& adTypeName);
    // The group's network of that name, or null.
    const AdsNetworkInfo* ReportedNetwork(const std::string& adTypeName, const std::string& networkName,
                                          AdsNetworksGroup*& group);

    std::vector<AdsNetworksGroup> _groups;
    std::vector<AdsNetworkInfo> _allNetworks;
    std::vector<SupportedAdsType> _supportedAdsTypes;
    std::vector<SupportedAdsNetwork> _supportedAdsNetworks;
};

}  // namespace orvane
