#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "services/ads/AdCallback.h"
#include "services/ads/AdsManagerCachedComponentsBundle.h"
#include "services/ads/IHasBanner.h"

namespace orvane {

// The base ads manager: makes one instance of every adapter, sorts them by what they show, starts them, and
// shows ads without mediation (a random adapter first, then each in turn).
class AdsManager {
public:
    // Makes, sorts and starts the adapters; only the first call does anything.
    static void Initialize();
    static bool Initialized() { return initialized_; }
    static AdsManagerCachedComponentsBundle GetCachedComponentsBundle();

    static bool ShowInterstitial(AdCallback onCompleted, AdCallback onFailed);
    static bool HasInterstitial();
    static bool ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed);
    static bool HasRewardedVideo();
    // Always true; a random banner adapter shows one when there is any.
    static bool ShowBanner();
    static void HideBanner();

    // The adapter's class name with its namespace path ("orvane.Ads.Networks.AdsNetworkUnity"); empty for a
    // class the manager does not make.
    static std::string FullClassName(std::type_index adapterClass);

    // Forgets the adapters of this run (a new run of the application; tests).
    static void Reset();

private:
    static inline bool initialized_ = false;
};

}  // namespace orvane
