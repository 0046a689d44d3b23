#pragma once
#include <map>
#include <string>

#include "sdk/ads/UnityAdsListeners.h"
#include "services/ads/AdsUnits.h"
#include "services/ads/IAdsNetwork.h"
#include "services/ads/IHasInterstitial.h"
#include "services/ads/IHasRewardedVideo.h"
#include "services/ads/networks/AdUnitContext.h"

namespace orvane {

// The first ad network's adapter: one context per placement, loads after the SDK has started and after every
// show, and turns the SDK's show answers into the show's callbacks. No banners.
class AdsNetworkUnity final : public IAdsNetwork,
                              public IHasInterstitial,
                              public IHasRewardedVideo,
                              public sdk::UnityAdsInitializationListener,
                              public sdk::UnityAdsLoadListener,
                              public sdk::UnityAdsShowListener {
public:
    // Deployment settings; the game sets them before the library starts.
    static inline std::string GameId;
    static inline std::string AdUnitIntersitial = "Interstitial_Android";
    static inline std::string AdUnitRewarded = "Rewarded_Android";
    static inline std::string AdUnitBanner = "Banner_Android";

    static void SetGameId(const std::string& gameId) { GameId = gameId; }
    // Sets the placement of one format; an unknown format is ignored.
    static void SetAdUnitId(AdsUnits unit, const std::string& id);
    // Back to the shipped settings (tests).
    static void ResetSettings();

    ~AdsNetworkUnity() override;

    void Initialize() override;
    bool ShowInterstitial(AdCallback onComplete, AdCallback onFailed) override;
    bool HasInterstitial() override;
    void PreloadInterstitial() override;
    bool ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) override;
    bool HasRewardedVideo() override;
    void PreloadRewardedVideos() override;

    bool IsAdUnitReady(const std::string& unitId) const;
    void SetAdUnitReady(const std::string& unitId);

    void OnInitializationComplete() override;
    void OnInitializationFailed(sdk::UnityAdsInitError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, sdk::UnityAdsLoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, sdk::UnityAdsShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& placementId, sdk::UnityAdsCompletionState state) override;

private:
    // The shared show steps of both formats.
    bool Show(const std::string& placement, AdCallback onComplete, AdCallback onFailed,
              const char* notLoadedLine);
    void Load(const std::string& placement);

    std::map<std::string, AdUnitContext> _contexts;
};

}  // namespace orvane
