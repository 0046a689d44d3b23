/*
 * Keeps the privacy values handed to two ad networks, with one process-wide state per network that
 * is built on first use and emptied by that network's Reset. The setters store a value and then
 * log it. The readers return what is stored: a bounded history of metadata objects for one
 * network, two flags for the other.
 */
#include "sdk/ads/AdNetworkPrivacy.h"

#include "engine/core/Log.h"

namespace sdk {

namespace {

struct UnityAdsState {
    RecentCalls<AdsMetaData> received;
};
UnityAdsState& UnityAds() {
    static UnityAdsState state;
    return state;
}

// An empty flag means it was never set, which readers can tell apart from a stored false.
struct ApplovinState {
    std::optional<bool> hasUserConsent;
    std::optional<bool> doNotSell;
};
ApplovinState& Applovin() {
    static ApplovinState state;
    return state;
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void UnityAdsPrivacy::SetMetaData(const AdsMetaData& metaData) {
    UnityAds().received.Add(metaData);
    engine::Log::Info("[UnityAds SDK] metadata " + metaData.ToString());
}

const RecentCalls<AdsMetaData>& UnityAdsPrivacy::Received() {
    return UnityAds().received;
}

// Searches from the newest entry back, so the last object sent in a category wins. The pointer
// refers into the history itself: it is good until the cap pushes that entry out or Reset is
// called.
const AdsMetaData* UnityAdsPrivacy::Latest(const std::string& category) {
    const auto& received = UnityAds().received.items();
    for (auto it = received.rbegin(); it != received.rend(); ++it)
        if (it->category == category) return &*it;
    return nullptr;
}

void UnityAdsPrivacy::Reset() {
    UnityAds() = {};
}

void ApplovinPrivacy::SetHasUserConsent(bool consent) {
    Applovin().hasUserConsent = consent;
    engine::Log::Info(std::string("[Applovin SDK] has user consent: ") + Bool(consent));
}

void ApplovinPrivacy::SetDoNotSell(bool doNotSell) {
    Applovin().doNotSell = doNotSell;
    engine::Log::Info(std::string("[Applovin SDK] do not sell: ") + Bool(doNotSell));
}

std::optional<bool> ApplovinPrivacy::HasUserConsent() {
    return Applovin().hasUserConsent;
}

std::optional<bool> ApplovinPrivacy::DoNotSell() {
    return Applovin().doNotSell;
}

void ApplovinPrivacy::Reset() {
    Applovin() = {};
}

}  // namespace sdk
