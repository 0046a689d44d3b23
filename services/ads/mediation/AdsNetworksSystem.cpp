/*
 * Sorts a flat list of configured networks into one group per ad type and lets each group's show
 * behaviour choose among them. A request finds its group and asks the behaviour for the next
 * network; the outcome then comes back under the type name and network name, and the matching
 * entry goes to that same behaviour, whose later choices may depend on it. The groups and lists
 * are filled in the constructor, while the behaviours carry the state that moves from request to
 * request.
 */
#include "services/ads/mediation/AdsNetworksSystem.h"

#include <algorithm>

#include "services/Logger.h"
#include "services/ads/mediation/AdsShowBehaviourFactory.h"

namespace orvane {

namespace {

const std::pair<int32_t, std::string> kNoNetwork{-1, std::string()};

}  // namespace

AdsNetworksSystem::AdsNetworksSystem(const std::vector<AdsNetworkInfo>& networks) {
    for (const AdsNetworkInfo& network : networks) {
        // Groups keep the order in which their type ids first appear: ids 2, 1, 2 give group 2
        // with two networks, then group 1 with one.
        auto group = std::find_if(_groups.begin(), _groups.end(),
                                  [&](const AdsNetworksGroup& g) { return g.TypeId == network.TypeId; });
        if (group == _groups.end()) {
            AdsNetworksGroup made;
            made.TypeId = network.TypeId;
            made.TypeName = network.TypeName;
            made._showBehaviour = AdsShowBehaviourFactory::Create();
            _groups.push_back(std::move(made));
            // push_back invalidates the end iterator that the search returned, so it is taken anew
            // before use.
            group = _groups.end() - 1;
        }
        group->Networks.push_back(network);
    }
    // A second pass, because a behaviour takes its list once and would miss networks added to the
    // group afterwards.
    for (AdsNetworksGroup& group : _groups) {
        group._showBehaviour->Initialize(group.Networks);
        for (const AdsNetworkInfo& network : group.Networks)
            group.CachedNetworks.push_back({network.Id, network.NetworkName});
    }
    _allNetworks = networks;
    for (const AdsNetworksGroup& group : _groups)
        _supportedAdsTypes.push_back({group.TypeId, group.TypeName});
    // Holds each id once, under the name of its first entry, so a network configured for two ad
    // types appears a single time.
    for (const AdsNetworkInfo& network : _allNetworks) {
        const bool listed =
            std::any_of(_supportedAdsNetworks.begin(), _supportedAdsNetworks.end(),
                        [&](const SupportedAdsNetwork& n) { return n.NetworkId == network.Id; });
        if (!listed) _supportedAdsNetworks.push_back({network.Id, network.NetworkName});
    }
}

std::pair<int32_t, std::string> AdsNetworksSystem::NextAdNetworkForType(int32_t adTypeId) {
    auto group = std::find_if(_groups.begin(), _groups.end(),
                              [&](const AdsNetworksGroup& g) { return g.TypeId == adTypeId; });
    if (group != _groups.end()) {
        // A known type whose behaviour yields nothing falls through to the same log line and
        // result as an unknown id.
        if (auto network = group->_showBehaviour->Next()) return {network->Id, network->NetworkName};
    }
    Logger::Error("couldn't find ad type by id.");
    return kNoNetwork;
}

std::pair<int32_t, std::string> AdsNetworksSystem::NextAdNetworkForType(const std::string& adTypeName) {
    const AdsNetworksGroup* group = GroupByName(adTypeName);
    if (!group) {
        Logger::Error("couldn't find ad type by name: " + adTypeName);
        return kNoNetwork;
    }
    return NextAdNetworkForType(group->TypeId);
}

std::vector<SupportedAdsNetwork> AdsNetworksSystem::GetSupportedAdsNetworksForType(
    const std::string& adTypeName) const {
    for (const AdsNetworksGroup& group : _groups)
        if (group.TypeName == adTypeName) return group.CachedNetworks;
    Logger::Error("couldn't find ad type by name: " + adTypeName);
    return {};
}

AdsNetworksGroup* AdsNetworksSystem::GroupByName(const std::string& adTypeName) {
    for (AdsNetworksGroup& group : _groups)
        if (group.TypeName == adTypeName) return &group;
    return nullptr;
}

const AdsNetworkInfo* AdsNetworksSystem::ReportedNetwork(const std::string& adTypeName,
                                                         const std::string& networkName,
                                                         AdsNetworksGroup*& group) {
    group = GroupByName(adTypeName);
    if (!group) {
        Logger::Error("couldn't report the outcome of " + networkName + ": no ad type named " + adTypeName);
        return nullptr;
    }
    // The first entry with the name wins; an unknown name gives null without a log line, and the
    // report is dropped.
    for (const AdsNetworkInfo& network : group->Networks)
        if (network.NetworkName == networkName) return &network;
    return nullptr;
}

void AdsNetworksSystem::ReportAdNetworkSuccess(const std::string& adTypeName,
                                               const std::string& networkName) {
    AdsNetworksGroup* group = nullptr;
    // A non-null network implies that group was set, so it needs no test of its own.
    if (const AdsNetworkInfo* network = ReportedNetwork(adTypeName, networkName, group))
        group->_showBehaviour->ReportNetworkSuccess(*network);
}

void AdsNetworksSystem::ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName) {
    AdsNetworksGroup* group = nullptr;
    if (const AdsNetworkInfo* network = ReportedNetwork(adTypeName, networkName, group))
        group->_showBehaviour->ReportNetworkFail(*network);
}

}  // namespace orvane
