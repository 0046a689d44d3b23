#pragma once
#include <map>
#include <string>
#include <typeindex>

#include "services/ads/AdCallback.h"
#include "services/ads/AdsManagerCachedComponentsBundle.h"

namespace orvane {

// The game's way to show interstitials and rewarded videos: the mediation names the network, the adapter
// registered under that name shows the ad, up to ten tries, each outcome reported back. Interstitials are
// paced per location. Without a parsed configuration every request goes to the base ads manager.
class OrvaneAdsManager {
public:
    // Registers an adapter class under the configuration's network name; the first registration of a name
    // stays.
    static void SetIdForAd(const std::string& id, std::type_index type);
    template <class Adapter>
    static void SetIdForAd(const std::string& id) {
        SetIdForAd(id, typeid(Adapter));
    }

    // Starts the base ads manager, then the front when the library has a parsed configuration.
    static void Initialize();
    static bool Initialized() { return initialized_; }

    // True when an adapter accepted the show; onFailed is called on every path that answers false.
    static bool ShowInterstitial(AdCallback onCompleted, AdCallback onFailed, const std::string& location);
    static bool HasInterstitial(const std::string& location);
    static bool ShowRewardedVideo(AdCallback onCompleted, AdCallback onFailed);
    static bool HasRewardedVideo();
    static bool ShowBanner();
    static void HideBanner();

    // The location's timer allows a show now; the first test of a location sets its first waiting time.
    static bool CanShowInterstitial(const std::string& location);
    // Starts the location's delay from now.
    static void ResetInterstitialTimer(const std::string& location);
    // Seconds until the location may show: -1 for a location not yet tested, else at least 0.
    static float GetInterstitialTimeLeftToShow(const std::string& location);
    // -1 when the location's delay is negative, else now plus the delay.
    static float CalculateNextInterstitialTimeForLocation(const std::string& location);
    // The location's own delay, else the common one, else 60 s.
    static float GetInterstitialDelay(const std::string& location);
    // The paced fall-back through the base ads manager.
    static bool ShowDefaultInterstitial(AdCallback onCompleted, AdCallback onFailed,
                                        const std::string& location);

    // The adapter registered under the name (else the one whose full class name it is), or null.
    static IHasInterstitial* GetInterstitialNetworkByName(const std::string& networkName);
    static IHasRewardedVideo* GetRewardedNetworkByName(const std::string& networkName);

    // The per-location times from which the next interstitial may show (-1: never).
    static const std::map<std::string, float>& NextInterstitialsTimesMap();

    // Forgets registrations, timers and the initialised state (a new run of the application; tests).
    static void Reset();

private:
    static void LogNotReady(const std::string& location);
    template <class Adapter>
    static Adapter* FindByName(const std::vector<Adapter*>& adapters, const std::string& networkName);

    static inline bool initialized_ = false;
};

}  // namespace orvane
