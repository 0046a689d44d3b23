/*
 * Drives the mediation SDK through its static calls and events, with this object as the owner of
 * each subscription. Initialize subscribes to the start event and starts the SDK; the start event
 * preloads both formats and attaches the ad handlers. An accepted show stores its two callbacks,
 * which the reward, hidden and display-failed handlers then use up. Load failures go through
 * RetryLater to a delayed reload hosted by the library's runner. The ad unit identifiers are
 * static, so all adapters share them.
 */
#include "services/ads/networks/applovin/AdsNetworkApplovinMaxSdk.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "services/Orvane.h"
#include "services/behaviours/OrvaneCoroutineRunner.h"

namespace orvane {

using Max = sdk::ApplovinMaxSdk;

// The new identifier is read by the next load, readiness check or show; nothing is reloaded here.
void AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits unit, const std::string& id) {
    switch (unit) {
        case AdsUnits::Interstitial:
            _interstitialAdUnitIdentifier = id;
            break;
        case AdsUnits::Rewarded:
            _rewardedAdUnitIdentifier = id;
            break;
        case AdsUnits::Banner:
            _bannerAdUnitIdentifier = id;
            break;
    }
}

// Doubles once per failure after the first: 1 gives 1 s, 2 gives 2 s, 4 gives 8 s, and 7 reaches
// 64, which is cut to 60. The loop stops once the cap is passed, so a huge count can't overflow
// the delay. Zero or less gives the first pause.
float AdsNetworkApplovinMaxSdk::RetryDelay(int failuresInRow) {
    float delay = kFirstRetrySeconds;
    for (int i = 1; i < failuresInRow && delay < kMaxRetrySeconds; ++i) delay *= 2;
    return std::min(delay, kMaxRetrySeconds);
}

// Also drops the subscribers of the static start event. The failure counts and callbacks of
// existing adapters stay as they are.
void AdsNetworkApplovinMaxSdk::ResetSettings() {
    _interstitialAdUnitIdentifier = "_interstitial_unit_";
    _rewardedAdUnitIdentifier = "_rewarded_unit_";
    _bannerAdUnitIdentifier = "_banner_unit_";
    _sdkKey.clear();
    OnFinishedSdkInitialization.Clear();
}

AdsNetworkApplovinMaxSdk::AdsNetworkApplovinMaxSdk() = default;

// The handlers capture this, so they must be gone before the object is. DetachHandlers doesn't
// cover the start event, which is removed separately.
AdsNetworkApplovinMaxSdk::~AdsNetworkApplovinMaxSdk() {
    Max::OnSdkInitializedEvent.Remove(this);
    DetachHandlers();
}

void AdsNetworkApplovinMaxSdk::Initialize() {
    // Removing first keeps a single subscription when Initialize runs again.
    Max::OnSdkInitializedEvent.Remove(this);
    Max::OnSdkInitializedEvent.Add(this, [this](const Max::SdkConfiguration& c) { OnSdkInitialized(c); });
    // Without the start no start event follows from here, so neither the preloads nor the ad
    // handlers are set up by this call.
    if (Orvane::IsAgeRestrictedUser()) {
        engine::Log::Info("MaxSdk Is Age Restricted User so ignore initialize");
        return;
    }
    Max::InitializeSdk();
}

void AdsNetworkApplovinMaxSdk::OnSdkInitialized(const Max::SdkConfiguration&) {
    engine::Log::Info("MaxSDK initialized, preloading ads");
    OnFinishedSdkInitialization.Raise();
    PreloadInterstitial();
    PreloadRewardedVideos();
    AttachHandlers();
}

// The slot is emptied before the call, so a callback that starts another show can store a new pair
// without it being wiped on return. Moving alone need not leave the source empty, hence the
// explicit reset. An empty callback is skipped.
void AdsNetworkApplovinMaxSdk::CallAndClear(AdCallback& callback) {
    AdCallback called = std::move(callback);
    callback = nullptr;
    if (called) called();
}

void AdsNetworkApplovinMaxSdk::AttachHandlers() {
    // A second start event would otherwise add each handler twice, and one load failure would
    // count as two.
    DetachHandlers();
    Max::OnRewardedAdLoadedEvent.Add(this, [this](const std::string&) {
        // The next failure starts again from the shortest pause.
        rewardedFailures_ = 0;
        engine::Log::Info("[AppLovin] Rewarded ad loaded.");
    });
    Max::OnRewardedAdLoadFailedEvent.Add(this, [this](const std::string&, const Max::ErrorInfo& error) {
        RetryLater(false);
        engine::Log::Error("[AppLovin] Couldn't load rewarded ad. Error Code: " + error.message);
    });
    // Leaves _onCompleted stored, but a hidden event that follows finds only one of the pair and
    // reports no second failure.
    Max::OnRewardedAdDisplayFailedEvent.Add(this, [this](const std::string&, const Max::ErrorInfo& error) {
        PreloadRewardedVideos();
        CallAndClear(_onFailed);
        engine::Log::Error("[AppLovin] Couldn't display a rewarded ad. Error Code: " + error.message);
    });
    // Clears _onCompleted and leaves _onFailed. The hidden handler then finds the pair incomplete
    // and stays silent, so a rewarded show isn't also reported as failed.
    Max::OnRewardedAdReceivedRewardEvent.Add(this, [this](const std::string&) {
        CallAndClear(_onCompleted);
        engine::Log::Info("[AppLovin] Rewarded ad receive success.");
    });
    Max::OnRewardedAdHiddenEvent.Add(this, [this](const std::string&) {
        PreloadRewardedVideos();
        // Both still stored: the video closed before its reward.
        if (_onCompleted && _onFailed) CallAndClear(_onFailed);
        engine::Log::Info("[AppLovin] Rewarded ad hidden.");
    });
    Max::OnInterstitialLoadedEvent.Add(this, [this](const std::string&) {
        interstitialFailures_ = 0;
        engine::Log::Info("[AppLovin] Interstitial ad loaded.");
    });
    Max::OnInterstitialLoadFailedEvent.Add(this, [this](const std::string&, const Max::ErrorInfo& error) {
        RetryLater(true);
        engine::Log::Error("[AppLovin] Couldn't load interstitial ad. Error Code: " + error.message);
    });
    Max::OnInterstitialDisplayFailedEvent.Add(this, [this](const std::string&, const Max::ErrorInfo& error) {
        PreloadInterstitial();
        CallAndClear(_onFailed);
        engine::Log::Error("[AppLovin] Couldn't display an interstitial ad. Error Code: " + error.message);
    });
    // Interstitials have no reward, so closing one counts as completion. The unused _onFailed
    // stays until the next accepted show replaces it.
    Max::OnInterstitialHiddenEvent.Add(this, [this](const std::string&) {
        PreloadInterstitial();
        CallAndClear(_onCompleted);
        engine::Log::Info("[AppLovin] Interstitial ad hidden.");
    });
}

// Must list the same events as AttachHandlers; a handler missing here would outlive the adapter.
// It also runs before the first attach, when there is nothing to remove.
void AdsNetworkApplovinMaxSdk::DetachHandlers() {
    Max::OnRewardedAdLoadedEvent.Remove(this);
    Max::OnRewardedAdLoadFailedEvent.Remove(this);
    Max::OnRewardedAdDisplayFailedEvent.Remove(this);
    Max::OnRewardedAdReceivedRewardEvent.Remove(this);
    Max::OnRewardedAdHiddenEvent.Remove(this);
    Max::OnInterstitialLoadedEvent.Remove(this);
    Max::OnInterstitialLoadFailedEvent.Remove(this);
    Max::OnInterstitialDisplayFailedEvent.Remove(this);
    Max::OnInterstitialHiddenEvent.Remove(this);
}

void AdsNetworkApplovinMaxSdk::RetryLater(bool interstitial) {
    // A reference, so the increment lands in the member. The formats count separately: a third
    // interstitial failure in a row waits 4 s while a first rewarded one waits 1 s.
    int& failures = interstitial ? interstitialFailures_ : rewardedFailures_;
    ++failures;
    const float delay = RetryDelay(failures);
    engine::Log::Info(std::string("MaxSdk reloading the ") +
                      (interstitial ? "interstitial" : "rewarded video") + " in " +
                      std::to_string(static_cast<int>(delay)) + " s");
    // Without a runner no reload is scheduled, and the next load comes from a refused show or
    // another preload call. The runner, not the adapter, hosts the routine, which is why life_
    // goes along.
    if (auto* runner = Orvane::CoroutineRunner())
        runner->StartRoutine(ReloadAfter(delay, interstitial, life_));
}

engine::Routine AdsNetworkApplovinMaxSdk::ReloadAfter(float seconds, bool interstitial,
                                                      std::weak_ptr<int> life) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // The adapter may have been destroyed during the wait, so this check has to come before any
    // use of its members.
    if (life.expired()) co_return;
    if (interstitial)
        PreloadInterstitial();
    else
        PreloadRewardedVideos();
}

// False means that neither callback was stored or will be called, so the caller has to handle the
// refusal itself; a load is requested for a later try.
bool AdsNetworkApplovinMaxSdk::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) {
    const bool ready = Max::IsInterstitialReady(_interstitialAdUnitIdentifier);
    if (ready) {
        // Stored before the SDK call, so an event raised during it finds the right pair. This
        // replaces whatever an earlier show of either format left behind.
        _onCompleted = std::move(onCompleted);
        _onFailed = std::move(onFailed);
        Max::ShowInterstitial(_interstitialAdUnitIdentifier);
    } else {
        engine::Log::Info("MaxSdk Interstitial is not ready");
        PreloadInterstitial();
    }
    return ready;
}

// Only requests the load; the outcome arrives through the loaded or load-failed event.
void AdsNetworkApplovinMaxSdk::PreloadInterstitial() {
    engine::Log::Info("MaxSdk preloading interstitial, ad unit: " + _interstitialAdUnitIdentifier);
    Max::LoadInterstitial(_interstitialAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::HasInterstitial() {
    return Max::IsInterstitialReady(_interstitialAdUnitIdentifier);
}

// Follows the same contract as ShowInterstitial and writes to the same callback pair.
bool AdsNetworkApplovinMaxSdk::ShowRewardedVideo(AdCallback onCompleted, AdCallback onFailed) {
    const bool ready = Max::IsRewardedAdReady(_rewardedAdUnitIdentifier);
    if (ready) {
        _onCompleted = std::move(onCompleted);
        _onFailed = std::move(onFailed);
        engine::Log::Info("MaxSdk: ShowRewardedVideo");
        Max::ShowRewardedAd(_rewardedAdUnitIdentifier);
    } else {
        engine::Log::Info("MaxSDK Rewarded Video is not ready");
        PreloadRewardedVideos();
    }
    return ready;
}

void AdsNetworkApplovinMaxSdk::PreloadRewardedVideos() {
    engine::Log::Info("MaxSdk preloading rewarded video, ad unit: " + _rewardedAdUnitIdentifier);
    Max::LoadRewardedAd(_rewardedAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::HasRewardedVideo() {
    return Max::IsRewardedAdReady(_rewardedAdUnitIdentifier);
}

// Creates the banner on each call, matching HideBanner, which destroys it.
void AdsNetworkApplovinMaxSdk::ShowBanner() {
    Max::CreateBanner(_bannerAdUnitIdentifier, Max::BannerPosition::BottomCenter);
    Max::SetBannerBackgroundColor(_bannerAdUnitIdentifier, 0, 0, 0, 1);
    Max::ShowBanner(_bannerAdUnitIdentifier);
}

void AdsNetworkApplovinMaxSdk::HideBanner() {
    Max::HideBanner(_bannerAdUnitIdentifier);
    Max::DestroyBanner(_bannerAdUnitIdentifier);
}

}  // namespace orvane
