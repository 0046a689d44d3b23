#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "sdk/ads/ApplovinMaxSdk.h"
#include "services/ads/AdsUnits.h"
#include "services/ads/IAdsNetwork.h"
#include "services/ads/IHasBanner.h"
#include "services/ads/IHasInterstitial.h"
#include "services/ads/IHasRewardedVideo.h"

namespace orvane {

// The second ad network's adapter: starts the mediation SDK unless the user is age-restricted, loads ads
// after the start, after every show and after load failures (with a growing pause), and turns the SDK's
// events into the callbacks of the last accepted show, one pair for both formats.
class AdsNetworkApplovinMaxSdk final : public IAdsNetwork,
                                       public IHasInterstitial,
                                       public IHasRewardedVideo,
                                       public IHasBanner {
public:
    // Raised when the SDK reports that it has started.
    static inline engine::Event<> OnFinishedSdkInitialization;

    // Pause before reloading after the first load failure in a row; it doubles with each further one.
    static constexpr float kFirstRetrySeconds = 1;
    static constexpr float kMaxRetrySeconds = 60;

    static void SetIdForAdUnit(AdsUnits unit, const std::string& id);
    // Replaces the SDK key setting; the SDK takes its key from its own build settings.
    static void OverrideSdkKey(const std::string& sdkKey) { _sdkKey = sdkKey; }
    static const std::string& InterstitialAdUnit() { return _interstitialAdUnitIdentifier; }
    static const std::string& RewardedAdUnit() { return _rewardedAdUnitIdentifier; }
    static const std::string& BannerAdUnit() { return _bannerAdUnitIdentifier; }
    // Pause before the next reload after the given number of load failures in a row.
    static float RetryDelay(int failuresInRow);
    // Back to the shipped settings (tests).
    static void ResetSettings();

    AdsNetworkApplovinMaxSdk();
    ~AdsNetworkApplovinMaxSdk() override;

    void Initialize() override;
    bool ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() override;
    bool ShowRewardedVideo(AdCallback onCompleted, AdCallback onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    void OnSdkInitialized(const sdk::ApplovinMaxSdk::SdkConfiguration& configuration);
    void AttachHandlers();
    void DetachHandlers();
    // Calls the stored callback once and clears it.
    static void CallAndClear(AdCallback& callback);
    // Reloads after the growing pause of the format's failures in a row.
    void RetryLater(bool interstitial);
    engine::Routine ReloadAfter(float seconds, bool interstitial, std::weak_ptr<int> life);

    static inline std::string _interstitialAdUnitIdentifier = "_interstitial_unit_";
    static inline std::string _rewardedAdUnitIdentifier = "_rewarded_unit_";
    static inline std::string _bannerAdUnitIdentifier = "_banner_unit_";
    // Never handed to the SDK; empty in the shipped settings.
    static inline std::string _sdkKey;

    AdCallback _onCompleted;
    AdCallback _onFailed;
    int interstitialFailures_ = 0;
    int rewardedFailures_ = 0;
    // Expires with the adapter, so a pending reload of a gone adapter does nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace orvane
