/*
 * Shows interstitials and rewarded videos through the mediation and paces interstitials by
 * location. A mediated show asks Orvane for a network name, resolves it to an adapter from the
 * cached lists, tries that adapter and reports the outcome, for a limited number of tries.
 * Interstitials must first pass a time gate, a map from location to the earliest engine time of
 * the next show. Initialize takes effect only once Orvane is initialized; until then shows go to
 * the base AdsManager.
 */
#include "services/ads/OrvaneAdsManager.h"

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Numbers.h"
#include "services/Logger.h"
#include "services/Orvane.h"
#include "services/OrvaneSettings.h"
#include "services/ads/AdsManager.h"

namespace orvane {

namespace {

// Tries of one request through the mediation.
constexpr int kMaxTries = 10;
constexpr int kDefaultFirstBootSeconds = 60;
const char* const kInterstitial = "interstitial";
const char* const kVideo = "video";
// The location the fall-back paces every interstitial under.
const char* const kDefaultLocation = "gameover";

struct State {
    // Network names registered through SetIdForAd, each tied to an adapter class.
    std::map<std::string, std::type_index> idMap;
    // Earliest show time per location in engine seconds; a negative time means no shows there. A
    // location gets its entry when it is first checked or its timer is reset.
    std::map<std::string, float> nextInterstitialsTimes;
    // Pointers to adapters that AdsManager owns, so they must not be used after AdsManager::Reset.
    AdsManagerCachedComponentsBundle cachedComponents;
};

State& state() {
    static State s;
    return s;
}

// The callback, called at most once however many paths reach it; an empty one stays a no-op.
AdCallback Once(AdCallback callback) {
    // The flag is shared because copying a std::function copies its captures; with a plain bool
    // each copy would count its own calls. It is set before the call, so a callback that leads
    // back here does not run twice.
    auto called = std::make_shared<bool>(false);
    return [callback = std::move(callback), called] {
        if (*called) return;
        *called = true;
        if (callback) callback();
    };
}

float Now() {
    return engine::Time::time();
}

}  // namespace

void OrvaneAdsManager::SetIdForAd(const std::string& id, std::type_index type) {
    // emplace leaves an existing entry alone, so the first class registered for an id stays and a
    // second one is only logged.
    if (!state().idMap.emplace(id, type).second) Logger::Error(id + " is already set!");
}

void OrvaneAdsManager::Initialize() {
    // The base manager is started even when Orvane is not ready and this method gives up below, so
    // the route without mediation has adapters to work with. Calling again after Orvane is
    // initialized completes the start.
    AdsManager::Initialize();
    if (initialized_) return;
    if (!Orvane::Initialized()) {
        Logger::Error("orvane plugin is not initialized! Call Orvane.Initialize first.");
        return;
    }
    state().cachedComponents = AdsManager::GetCachedComponentsBundle();
    initialized_ = true;
    Logger::Info("OrvaneAdsManagers successfully initialized");
}

// Looks for the location's own key, then the general one, then the built-in 60 seconds. For
// location "shop" the first key is "interstitial_shop_delay". A key that is present but does not
// convert to an int gives 0 and does not fall through to the next choice.
float OrvaneAdsManager::GetInterstitialDelay(const std::string& location) {
    const std::string own = "interstitial_" + location + "_delay";
    if (Orvane::HasMetadataKey(own)) return static_cast<float>(Orvane::GetMetadataValue<int>(own, 0));
    if (Orvane::HasMetadataKey("interstitial_delay"))
        return static_cast<float>(Orvane::GetMetadataValue<int>("interstitial_delay", 0));
    return OrvaneSettings::DefaultInterstitialDelay;
}

float OrvaneAdsManager::CalculateNextInterstitialTimeForLocation(const std::string& location) {
    const float delay = GetInterstitialDelay(location);
    // A negative delay switches the location off, stored as -1. Otherwise a delay of 30 at time
    // 100 gives 130.
    return delay < 0 ? -1.0f : Now() + delay;
}

// Also creates the location's entry on the first check, and that time stays until a show or a
// timer reset replaces it. With the default of 60 seconds, a first check at 45 answers false and
// one at 60 answers true.
bool OrvaneAdsManager::CanShowInterstitial(const std::string& location) {
    auto& times = state().nextInterstitialsTimes;
    auto entry = times.find(location);
    if (entry == times.end()) {
        // The first show at a location waits from the application's start, not from the first request.
        const float first = GetInterstitialDelay(location) < 0
                                ? -1.0f
                                : static_cast<float>(Orvane::GetMetadataValue<int>("interstitial_first_boot",
                                                                                   kDefaultFirstBootSeconds));
        entry = times.emplace(location, first).first;
    }
    return entry->second >= 0 && Now() >= entry->second;
}

void OrvaneAdsManager::ResetInterstitialTimer(const std::string& location) {
    state().nextInterstitialsTimes[location] = CalculateNextInterstitialTimeForLocation(location);
}

float OrvaneAdsManager::GetInterstitialTimeLeftToShow(const std::string& location) {
    const auto& times = state().nextInterstitialsTimes;
    const auto entry = times.find(location);
    // Uses find so that asking does not create an entry; -1 tells that the location has not been
    // checked yet. A time already passed gives 0: an entry of 90 at time 100 leaves -10, returned
    // as 0.
    if (entry == times.end()) return -1.0f;
    const float left = entry->second - Now();
    return left < 0 ? 0.0f : left;
}

void OrvaneAdsManager::LogNotReady(const std::string& location) {
    // Expects CanShowInterstitial to have run for this location, as both callers do, since the
    // index operator would otherwise insert a time of 0 and bypass the first wait.
    const float entry = state().nextInterstitialsTimes[location];
    Logger::Info("Interstitial " + location + " is not ready! " + engine::Invariant::Format(entry - Now()) +
                 "s to display ad");
}

bool OrvaneAdsManager::ShowDefaultInterstitial(AdCallback onCompleted, AdCallback onFailed,
                                               const std::string& location) {
    if (CanShowInterstitial(location)) {
        // The next time is set before the show is tried, so the delay starts over even when no
        // adapter shows. The mediated route resets its timer only after a success.
        state().nextInterstitialsTimes[location] = CalculateNextInterstitialTimeForLocation(location);
        return AdsManager::ShowInterstitial(std::move(onCompleted), std::move(onFailed));
    }
    if (onFailed) onFailed();
    return false;
}

bool OrvaneAdsManager::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed,
                                        const std::string& location) {
    if (!initialized_) {
        Logger::Info("OrvaneAdsManager is not initialized!");
        // The base manager answers false without a callback while it is not started itself; the failure is
        // called here then, once.
        const AdCallback failed = Once(std::move(onFailed));
        // The caller's location is not used here; all shows on this route share one timer. The
        // gate and the base manager may already have called failed, and the shared flag then turns
        // the call below into a no-op.
        const bool shown = ShowDefaultInterstitial(std::move(onCompleted), failed, kDefaultLocation);
        if (!shown) failed();
        return shown;
    }
    if (!Orvane::IsAdTypeSupported(kInterstitial)) {
        Logger::Error("interstitial is not enabled for this application!");
    } else if (!CanShowInterstitial(location)) {
        LogNotReady(location);
    } else {
        // A name with no adapter counts as a failed try just like an adapter that refuses, and
        // both are reported to the mediation before it is asked again. Refusing adapters leave the
        // callbacks uncalled, so onFailed runs once, after the last try.
        for (int attempt = 0; attempt < kMaxTries; ++attempt) {
            const std::string name = Orvane::NextAdNetworkForType(std::string(kInterstitial)).second;
            IHasInterstitial* adapter = GetInterstitialNetworkByName(name);
            if (adapter && adapter->ShowInterstitial(onCompleted, onFailed)) {
                Orvane::ReportAdNetworkSuccess(kInterstitial, name);
                ResetInterstitialTimer(location);
                return true;
            }
            Orvane::ReportAdNetworkFail(kInterstitial, name);
            Logger::Error("Cant show " + name);
        }
    }
    if (onFailed) onFailed();
    return false;
}

bool OrvaneAdsManager::HasInterstitial(const std::string& location) {
    if (!initialized_) return AdsManager::HasInterstitial();
    // The time gate comes first, so a loaded ad still answers false while its location is waiting.
    // Before initialization the base manager answers without any gate.
    if (!CanShowInterstitial(location)) {
        LogNotReady(location);
        return false;
    }
    for (const SupportedAdsNetwork& network : Orvane::GetSupportedAdsNetworksForType(kInterstitial)) {
        IHasInterstitial* adapter = GetInterstitialNetworkByName(network.NetworkName);
        if (adapter && adapter->HasInterstitial()) return true;
    }
    return false;
}

bool OrvaneAdsManager::ShowRewardedVideo(AdCallback onCompleted, AdCallback onFailed) {
    if (!initialized_) {
        Logger::Info("OrvaneManager is not initialized!");
        const AdCallback failed = Once(std::move(onFailed));
        // Rewarded videos have no time gate, so this goes straight to the base manager. It calls
        // failed when its adapters refuse but not when it is not started, and the one-shot wrapper
        // covers both.
        const bool shown = AdsManager::ShowRewardedVideo(std::move(onCompleted), failed);
        if (!shown) failed();
        return shown;
    }
    if (!Orvane::IsAdTypeSupported(kVideo)) {
        Logger::Error(std::string(kVideo) + " is not enabled for this application!");
    } else {
        for (int attempt = 0; attempt < kMaxTries; ++attempt) {
            const std::string name = Orvane::NextAdNetworkForType(std::string(kVideo)).second;
            IHasRewardedVideo* adapter = GetRewardedNetworkByName(name);
            if (adapter && adapter->ShowRewardedVideo(onCompleted, onFailed)) {
                Orvane::ReportAdNetworkSuccess(kVideo, name);
                return true;
            }
            Orvane::ReportAdNetworkFail(kVideo, name);
            // The last part tells a name that matched no adapter ("False") from an adapter that
            // was found but did not show ("True").
            Logger::Error("Cant show " + name + ", implementation found: " + (adapter ? "True" : "False"));
        }
    }
    if (onFailed) onFailed();
    return false;
}

bool OrvaneAdsManager::HasRewardedVideo() {
    if (!initialized_) return AdsManager::HasRewardedVideo();
    for (const SupportedAdsNetwork& network : Orvane::GetSupportedAdsNetworksForType(kVideo)) {
        IHasRewardedVideo* adapter = GetRewardedNetworkByName(network.NetworkName);
        if (adapter && adapter->HasRewardedVideo()) return true;
    }
    return false;
}

bool OrvaneAdsManager::ShowBanner() {
    return AdsManager::ShowBanner();
}

void OrvaneAdsManager::HideBanner() {
    AdsManager::HideBanner();
}

template <class Adapter>
Adapter* OrvaneAdsManager::FindByName(const std::vector<Adapter*>& adapters, const std::string& networkName) {
    const auto& idMap = state().idMap;
    // A registered id is final: when no adapter in the list has its class, the result is null and
    // the class name is not tried. Unregistered names must equal the full class name, such as
    // "orvane.Ads.Networks.AdsNetworkUnity".
    if (const auto registered = idMap.find(networkName); registered != idMap.end()) {
        // typeid on the dereferenced interface gives the adapter's real class, and the match is
        // exact, so a class derived from the registered one is not found.
        for (Adapter* adapter : adapters)
            if (std::type_index(typeid(*adapter)) == registered->second) return adapter;
        return nullptr;
    }
    for (Adapter* adapter : adapters)
        if (AdsManager::FullClassName(typeid(*adapter)) == networkName) return adapter;
    return nullptr;
}

IHasInterstitial* OrvaneAdsManager::GetInterstitialNetworkByName(const std::string& networkName) {
    return FindByName(state().cachedComponents.InterstitialsNetworks, networkName);
}

IHasRewardedVideo* OrvaneAdsManager::GetRewardedNetworkByName(const std::string& networkName) {
    return FindByName(state().cachedComponents.RewardedVideos, networkName);
}

// Refers to the live map, so later shows and resets change what the caller sees.
const std::map<std::string, float>& OrvaneAdsManager::NextInterstitialsTimesMap() {
    return state().nextInterstitialsTimes;
}

void OrvaneAdsManager::Reset() {
    // Registered ids go along with the timers and cached adapters, so SetIdForAd has to be called
    // again for a new run. AdsManager keeps its adapters until its own Reset.
    state() = {};
    initialized_ = false;
}

}  // namespace orvane
