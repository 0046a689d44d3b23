#pragma once
#include <string>

#include "sdk/RecentCalls.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/AdsScript.h"
#include "sdk/ads/UnityAdsListeners.h"

namespace sdk {

// Stand-in for the first ad network's SDK: starts after a short delay, loads placements on its script and
// shows a loaded one full screen. Interstitials may be skipped after a few seconds, rewarded videos run to
// their end. Every answer comes on a later frame, through the listener given with the request.
class UnityAdsSdk {
public:
    // Length of an ad, and when an interstitial may be skipped.
    static constexpr float kInterstitialSeconds = 10;
    static constexpr float kSkipAfterSeconds = 5;
    static constexpr float kRewardedSeconds = 15;

    static void Initialize(const std::string& gameId, bool testMode,
                           UnityAdsInitializationListener* listener);
    static bool IsInitialized();
    static void Load(const std::string& placementId, UnityAdsLoadListener* listener);
    static void Show(const std::string& placementId, UnityAdsShowListener* listener);
    // An ad of this SDK is on screen.
    static bool IsShowing();
    // Answers still due to this listener are dropped (it is going away).
    static void Detach(const void* listener);

    // Timings and queued outcomes; tests set them before the requests.
    static AdsScript& Script();
    // Every request as asked ("Initialize 1234567", "Load Rewarded_Android", "Show Interstitial_Android").
    static const RecentCalls<std::string>& Calls();
    // The on-screen ad, null before the first show.
    static AdOverlay* Overlay();
    static void Reset();
};

}  // namespace sdk
