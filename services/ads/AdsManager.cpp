/*
 * Makes and owns the ad adapters and shows ads through them without mediation. Initialize builds
 * each adapter from a fixed table, files it by the interfaces it implements and then starts it.
 * The show methods draw on those lists, and the raw pointers in them, including the ones handed
 * out in the cached bundle, are valid only until Reset frees the owners.
 */
#include "services/ads/AdsManager.h"

#include <array>

#include "engine/core/Log.h"
#include "services/Logger.h"
#include "services/ads/networks/AdsNetworkUnity.h"
#include "services/ads/networks/applovin/AdsNetworkApplovinMaxSdk.h"
#include "services/utils/ListExtensions.h"

namespace orvane {

namespace {

// One adapter class the manager makes, in the order it makes them.
struct AdapterClass {
    std::type_index type;
    const char* fullName;
    std::unique_ptr<IAdsNetwork> (*make)();
};

template <class T>
std::unique_ptr<IAdsNetwork> Make() {
    return std::make_unique<T>();
}

// The table serves both Initialize, which calls make in this order, and FullClassName, which looks
// up the type, so a new adapter needs just one row here.
const std::array<AdapterClass, 2>& AdapterClasses() {
    static const std::array<AdapterClass, 2> classes = {{
        {typeid(AdsNetworkUnity), "orvane.Ads.Networks.AdsNetworkUnity", &Make<AdsNetworkUnity>},
        {typeid(AdsNetworkApplovinMaxSdk), "orvane.Ads.Networks.Applovin.AdsNetworkApplovinMaxSdk",
         &Make<AdsNetworkApplovinMaxSdk>},
    }};
    return classes;
}

struct State {
    // The only owner; the lists below point into these objects, and one adapter may stand in
    // several of them.
    std::vector<std::unique_ptr<IAdsNetwork>> owned;
    std::vector<IAdsNetwork*> adsNetworks;
    std::vector<IHasInterstitial*> interstitialNetworks;
    std::vector<IHasRewardedVideo*> rewardingNetworks;
    std::vector<IHasBanner*> networksWithBanner;
};

// Never destroyed: the adapters unsubscribe from their SDKs when they go, which at exit could be after the
// SDKs' own state; they live until the process ends instead (Reset still frees them between runs).
State& state() {
    static State* s = new State();
    return *s;
}

// The random adapter first, then each in list order (the random one included); onFailed when none shows.
template <class Adapter, class Show>
bool ShowThroughAny(const std::vector<Adapter*>& adapters, const AdCallback& onFailed, Show show) {
    // A show that answers false has called neither callback, so going on to the next adapter is
    // possible and onFailed is called once, at the end. With adapters A and B and B picked, the
    // tries run B, A, B.
    if (Adapter* picked = ListExtensions::RandomItem(adapters)) {
        if (show(*picked)) return true;
        for (Adapter* adapter : adapters)
            if (show(*adapter)) return true;
    }
    if (onFailed) onFailed();
    return false;
}

}  // namespace

void AdsManager::Initialize() {
    if (initialized_) return;
    State& s = state();
    for (const AdapterClass& adapterClass : AdapterClasses()) {
        s.owned.push_back(adapterClass.make());
        s.adsNetworks.push_back(s.owned.back().get());
    }
    // The casts go sideways from IAdsNetwork to an unrelated interface, which works only through
    // the adapter's real class; a null result means it lacks that format.
    for (IAdsNetwork* adapter : s.adsNetworks) {
        if (auto* interstitial = dynamic_cast<IHasInterstitial*>(adapter))
            s.interstitialNetworks.push_back(interstitial);
        if (auto* rewarded = dynamic_cast<IHasRewardedVideo*>(adapter))
            s.rewardingNetworks.push_back(rewarded);
        if (auto* banner = dynamic_cast<IHasBanner*>(adapter)) s.networksWithBanner.push_back(banner);
    }
    // Starting comes after sorting, and the flag is set last, so show requests made while adapters
    // are starting are still refused.
    for (IAdsNetwork* adapter : s.adsNetworks) adapter->Initialize();
    initialized_ = true;
}

AdsManagerCachedComponentsBundle AdsManager::GetCachedComponentsBundle() {
    const State& s = state();
    return {s.adsNetworks, s.interstitialNetworks, s.rewardingNetworks};
}

// Before Initialize this returns false without calling onFailed, so a caller that relies on the
// callback must handle that case itself.
bool AdsManager::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) {
    if (!initialized_) {
        // Written straight to the engine log, whatever the library's switches say.
        engine::Log::Error("Ads Manager is not initialized!");
        return false;
    }
    // The callbacks are copied into each try rather than moved, so they are still whole for the
    // next adapter.
    return ShowThroughAny(state().interstitialNetworks, onFailed, [&](IHasInterstitial& adapter) {
        return adapter.ShowInterstitial(onCompleted, onFailed);
    });
}

bool AdsManager::HasInterstitial() {
    if (!initialized_) return false;
    for (IHasInterstitial* adapter : state().interstitialNetworks)
        if (adapter->HasInterstitial()) return true;
    return false;
}

bool AdsManager::ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) {
    if (!initialized_) {
        Logger::Error("Ads Manager is not initialized!");
        return false;
    }
    return ShowThroughAny(state().rewardingNetworks, onFailed, [&](IHasRewardedVideo& adapter) {
        return adapter.ShowRewardedVideo(onComplete, onFailed);
    });
}

bool AdsManager::HasRewardedVideo() {
    if (!initialized_) return false;
    for (IHasRewardedVideo* adapter : state().rewardingNetworks)
        if (adapter->HasRewardedVideo()) return true;
    return false;
}

bool AdsManager::ShowBanner() {
    if (IHasBanner* banner = ListExtensions::RandomItem(state().networksWithBanner)) banner->ShowBanner();
    return true;
}

void AdsManager::HideBanner() {
    // ShowBanner does not record which adapter it picked, so all of them are told to hide.
    for (IHasBanner* banner : state().networksWithBanner) banner->HideBanner();
}

std::string AdsManager::FullClassName(std::type_index adapterClass) {
    for (const AdapterClass& known : AdapterClasses())
        if (known.type == adapterClass) return known.fullName;
    return {};
}

void AdsManager::Reset() {
    // Frees the adapters and empties the lists together, so the next Initialize makes new ones.
    state() = {};
    initialized_ = false;
}

}  // namespace orvane
