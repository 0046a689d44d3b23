/*
 * Connects interstitial and rewarded requests to the Unity Ads SDK through one context per
 * placement id, shared by the requests and the SDK's callbacks. Initialize fills the contexts and
 * starts the SDK; its completion callback asks for the first interstitial and rewarded video, and
 * a loaded callback marks its placement ready. A show uses up that readiness and stores the
 * caller's callbacks, and the show result later takes one of them out, calls it and asks for the
 * next load.
 */
#include "services/ads/networks/AdsNetworkUnity.h"

#include "engine/core/Log.h"
#include "sdk/ads/UnityAdsSdk.h"

namespace orvane {

// An id has to be set before Initialize, which keys the contexts by the ids of that moment; an id
// without a context never becomes ready.
void AdsNetworkUnity::SetAdUnitId(AdsUnits unit, const std::string& id) {
    switch (unit) {
        case AdsUnits::Interstitial:
            AdUnitIntersitial = id;
            break;
        case AdsUnits::Rewarded:
            AdUnitRewarded = id;
            break;
        case AdsUnits::Banner:
            AdUnitBanner = id;
            break;
    }
}

void AdsNetworkUnity::ResetSettings() {
    GameId.clear();
    AdUnitIntersitial = "Interstitial_Android";
    AdUnitRewarded = "Rewarded_Android";
    AdUnitBanner = "Banner_Android";
}

AdsNetworkUnity::~AdsNetworkUnity() {
    // Initialize, Load and Show hand this object to the SDK as listener, so it is detached while
    // its members still exist.
    sdk::UnityAdsSdk::Detach(this);
}

// Only an empty GameId stops the start; empty placement ids are just logged. A second call
// replaces the contexts, dropping their ready state and any callbacks still waiting.
void AdsNetworkUnity::Initialize() {
    if (GameId.empty()) {
        engine::Log::Error("GameId is empty. Stopping initialization of unity ads");
        return;
    }
    if (AdUnitIntersitial.empty())
        engine::Log::Error(
            "Interstitial ad unit is empty, this error message shouldn't stop unity ads from initializing "
            "but "
            "worth fixing");
    if (AdUnitRewarded.empty())
        engine::Log::Error(
            "Rewarded ad unit is empty, this error message shouldn't stop unity ads from initializing but "
            "worth "
            "fixing");
    if (AdUnitBanner.empty())
        engine::Log::Error(
            "Banner ad unit is empty, this error message shouldn't stop unity ads from initializing but "
            "worth "
            "fixing");
    // Equal placements share one context, the later format replacing the earlier.
    _contexts.insert_or_assign(AdUnitIntersitial, AdUnitContext(AdsUnits::Interstitial));
    _contexts.insert_or_assign(AdUnitRewarded, AdUnitContext(AdsUnits::Rewarded));
    _contexts.insert_or_assign(AdUnitBanner, AdUnitContext(AdsUnits::Banner));
    // Started last, because a load result for a placement that has no context is ignored.
    sdk::UnityAdsSdk::Initialize(GameId, false, this);
}

// On false neither callback is stored or called, so the return value alone tells the caller that
// nothing was shown.
bool AdsNetworkUnity::Show(const std::string& placement, AdCallback onComplete, AdCallback onFailed,
                           const char* notLoadedLine) {
    // Covers all placements: a running interstitial also turns away a rewarded request, and no
    // load is asked for.
    if (sdk::UnityAdsSdk::IsShowing()) {
        engine::Log::Info("Already showing ad, skipping");
        return false;
    }
    const auto context = _contexts.find(placement);
    if (context != _contexts.end() && context->second.Ready) {
        // Callbacks and flag are written before the SDK call, so a result arriving during that
        // call already finds them.
        context->second.OnCompleted = std::move(onComplete);
        context->second.OnFailed = std::move(onFailed);
        context->second.Ready = false;
        sdk::UnityAdsSdk::Show(placement, this);
        return true;
    }
    engine::Log::Info(notLoadedLine);
    // This request fails, but the load it asks for lets a later one succeed.
    Load(placement);
    return false;
}

void AdsNetworkUnity::Load(const std::string& placement) {
    sdk::UnityAdsSdk::Load(placement, this);
}

bool AdsNetworkUnity::ShowInterstitial(AdCallback onComplete, AdCallback onFailed) {
    engine::Log::Info("Interstitial - UnityAds");
    return Show(AdUnitIntersitial, std::move(onComplete), std::move(onFailed), "Interstitial is not loaded");
}

bool AdsNetworkUnity::HasInterstitial() {
    return IsAdUnitReady(AdUnitIntersitial);
}

void AdsNetworkUnity::PreloadInterstitial() {
    Load(AdUnitIntersitial);
}

bool AdsNetworkUnity::ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) {
    engine::Log::Info("UnityAds - ShowRewardedVideo");
    return Show(AdUnitRewarded, std::move(onComplete), std::move(onFailed), "Rewarded is not loaded");
}

bool AdsNetworkUnity::HasRewardedVideo() {
    return IsAdUnitReady(AdUnitRewarded);
}

void AdsNetworkUnity::PreloadRewardedVideos() {
    Load(AdUnitRewarded);
}

bool AdsNetworkUnity::IsAdUnitReady(const std::string& unitId) const {
    const auto context = _contexts.find(unitId);
    return context != _contexts.end() && context->second.Ready;
}

void AdsNetworkUnity::SetAdUnitReady(const std::string& unitId) {
    if (const auto context = _contexts.find(unitId); context != _contexts.end()) context->second.Ready = true;
}

void AdsNetworkUnity::OnInitializationComplete() {
    engine::Log::Info("Unity Ads initialization complete.");
    Load(AdUnitIntersitial);
    Load(AdUnitRewarded);
}

void AdsNetworkUnity::OnInitializationFailed(sdk::UnityAdsInitError error, const std::string& message) {
    engine::Log::Info(std::string("Unity Ads Initialization Failed: ") + sdk::Name(error) + " - " + message);
}

void AdsNetworkUnity::OnAdLoaded(const std::string& placementId) {
    engine::Log::Info("Unity Ad loaded: " + placementId);
    SetAdUnitReady(placementId);
}

void AdsNetworkUnity::OnAdFailedToLoad(const std::string& placementId, sdk::UnityAdsLoadError error,
                                       const std::string& message) {
    // No retry: the next show request of that kind asks for a load.
    engine::Log::Info("Unity Ad failed to load " + placementId + ". " + sdk::Name(error) + " - " + message);
}

void AdsNetworkUnity::OnShowFailure(const std::string& placementId, sdk::UnityAdsShowError error,
                                    const std::string& message) {
    engine::Log::Info("Unity Ad Failed to show " + placementId + ". " + sdk::Name(error) + " - " + message);
    const auto context = _contexts.find(placementId);
    if (context == _contexts.end()) return;
    // Moved out first: the callback may ask for the next ad.
    AdCallback failed = std::move(context->second.OnFailed);
    // Both are cleared before the call, so a show started inside the callback can store its own
    // pair without losing it here.
    context->second.OnCompleted = nullptr;
    context->second.OnFailed = nullptr;
    if (failed) failed();
    // Show cleared Ready and only a finished load sets it again, so a new load is requested after
    // a failure too.
    Load(placementId);
}

void AdsNetworkUnity::OnShowComplete(const std::string& placementId, sdk::UnityAdsCompletionState state) {
    engine::Log::Info("Unity Ad show completed " + placementId + ", state: " + sdk::Name(state));
    const auto context = _contexts.find(placementId);
    if (context == _contexts.end()) return;
    // A skipped interstitial has still been shown; a skipped rewarded video was not watched and earns
    // nothing, so it ends as a failure.
    const bool unwatchedReward =
        context->second.Unit == AdsUnits::Rewarded && state == sdk::UnityAdsCompletionState::SKIPPED;
    // One callback is taken and the other dropped uncalled. The unit comes from the context, so if
    // the interstitial and rewarded formats alone share a placement id, a skipped interstitial
    // ends as a failure as well.
    AdCallback called = std::move(unwatchedReward ? context->second.OnFailed : context->second.OnCompleted);
    context->second.OnCompleted = nullptr;
    context->second.OnFailed = nullptr;
    if (called) called();
    Load(placementId);
}

}  // namespace orvane
