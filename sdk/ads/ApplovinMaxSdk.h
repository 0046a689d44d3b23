#pragma once
#include <string>

#include "engine/core/Event.h"
#include "sdk/RecentCalls.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/AdsScript.h"

namespace sdk {

// Stand-in for the second ad network's mediation SDK: starts after a short delay, loads ad units on its
// script and shows a loaded one full screen; it answers through static events on later frames. An
// interstitial closes after its countdown; a rewarded video may be closed after a few seconds, without its
// reward, and gives the reward at its end, before it is hidden.
class ApplovinMaxSdk {
public:
    static constexpr float kInterstitialSeconds = 5;
    static constexpr float kRewardedSeconds = 15;
    static constexpr float kRewardedClosableAfter = 5;

    // What the started event carries.
    struct SdkConfiguration {
        bool isSuccessfullyInitialized = true;
    };
    // A load or display error.
    struct ErrorInfo {
        int code = 0;
        std::string message;
    };
    enum class BannerPosition { BottomCenter, TopCenter };

    static inline engine::Event<const SdkConfiguration&> OnSdkInitializedEvent;
    // Interstitial events, with the ad unit.
    static inline engine::Event<const std::string&> OnInterstitialLoadedEvent;
    static inline engine::Event<const std::string&, const ErrorInfo&> OnInterstitialLoadFailedEvent;
    static inline engine::Event<const std::string&, const ErrorInfo&> OnInterstitialDisplayFailedEvent;
    static inline engine::Event<const std::string&> OnInterstitialHiddenEvent;
    // Rewarded-video events, with the ad unit; the reward comes before the hidden event.
    static inline engine::Event<const std::string&> OnRewardedAdLoadedEvent;
    static inline engine::Event<const std::string&, const ErrorInfo&> OnRewardedAdLoadFailedEvent;
    static inline engine::Event<const std::string&, const ErrorInfo&> OnRewardedAdDisplayFailedEvent;
    static inline engine::Event<const std::string&> OnRewardedAdHiddenEvent;
    static inline engine::Event<const std::string&> OnRewardedAdReceivedRewardEvent;

    static void InitializeSdk();
    static bool IsInitialized();

    static bool IsInterstitialReady(const std::string& adUnit);
    static void LoadInterstitial(const std::string& adUnit);
    static void ShowInterstitial(const std::string& adUnit);
    static bool IsRewardedAdReady(const std::string& adUnit);
    static void LoadRewardedAd(const std::string& adUnit);
    static void ShowRewardedAd(const std::string& adUnit);

    // Banners are recorded and logged; nothing is drawn.
    static void CreateBanner(const std::string& adUnit, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnit, float r, float g, float b, float a);
    static void ShowBanner(const std::string& adUnit);
    static void HideBanner(const std::string& adUnit);
    static void DestroyBanner(const std::string& adUnit);
    static bool IsBannerShowing(const std::string& adUnit);

    static AdsScript& Script();
    // Every request as asked ("InitializeSdk", "LoadInterstitial unit", "ShowRewardedAd unit", ...).
    static const RecentCalls<std::string>& Calls();
    static AdOverlay* Overlay();
    // Back to the start of a run: state, script and every event's listeners.
    static void Reset();
};

}  // namespace sdk
