/*
 * Starts the ad networks and decides when ads run. InitAds hands over the age flag and ids, then
 * starts the library; its completion and the loading of the save both lead to SetNextChecks, which
 * derives the interstitial threshold from the stored checkout count. Rewarded videos run one at a
 * time under a request number, and the first answer for that number raises the matching event.
 */
#include "core/glue/AdvertisingManager.h"

#include <algorithm>
#include <climits>

#include "ExecutionOrder.h"
#include "consent/Zel_Usercentrics_Manager.h"
#include "core/glue/AdsSettings.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "services/Orvane.h"
#include "services/OrvaneSettings.h"
#include "services/ads/OrvaneAdsManager.h"
#include "services/ads/networks/AdsNetworkUnity.h"
#include "services/ads/networks/applovin/AdsNetworkApplovinMaxSdk.h"

static const auto reg =
    engine::RegisterComponent<AdvertisingManager>("AdvertisingManager")
        .Order(ExecutionOrder::AdvertisingManager)
        .Field("interstitalEveryCheckouts", &AdvertisingManager::interstitalEveryCheckouts)
        .Field("checksKey", &AdvertisingManager::checksKey);

namespace {

// Used for log text only; a value outside the enum falls through the switch to UNKNOWN.
const char* RewardedTypeName(RewardedType type) {
    switch (type) {
        case RewardedType::SPEED_UP_DEILIVERY:
            return "SPEED_UP_DEILIVERY";
        case RewardedType::ADDITIONAL_DOLLARS_10:
            return "ADDITIONAL_DOLLARS_10";
        case RewardedType::ADDITIONAL_PREMIUM_10:
            return "ADDITIONAL_PREMIUM_10";
    }
    return "UNKNOWN";
}

}  // namespace

// Both events are static and outlive this object, so its listeners have to be taken off here.
void AdvertisingManager::OnDestroy() {
    orvane::Orvane::OnInitializationCompleted.Remove(this, &AdvertisingManager::OrvaneInited);
    if (listensToDataLoaded_) DataSaver::OnDataLoaded.Remove(this, &AdvertisingManager::SetNextChecks);
}

void AdvertisingManager::InitAds() {
    const auto* consent = Zel_Usercentrics::Zel_Usercentrics_Manager::Instance.get();
    // With no consent manager in the scene the user counts as age restricted, the stricter choice.
    orvane::Orvane::SetIsAgeRestrictedUser(!(consent && consent->IsUserAdult()));

    const AdsSettings settings = AdsSettings::Current();
    using orvane::AdsUnits;
    orvane::AdsNetworkUnity::GameId = settings.unityGameId;
    orvane::AdsNetworkUnity::SetAdUnitId(AdsUnits::Interstitial, "Interstitial_Android");
    orvane::AdsNetworkUnity::SetAdUnitId(AdsUnits::Rewarded, "Rewarded_Android");
    orvane::AdsNetworkUnity::SetAdUnitId(AdsUnits::Banner, "Banner_Android");
    orvane::OrvaneAdsManager::SetIdForAd<orvane::AdsNetworkUnity>("unity_ads");
    orvane::AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Interstitial,
                                                     settings.applovinInterstitialAdUnit);
    orvane::AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Rewarded, settings.applovinRewardedAdUnit);
    orvane::OrvaneAdsManager::SetIdForAd<orvane::AdsNetworkApplovinMaxSdk>("applovin_maxsdk");

    // Added before Initialize, so a completion raised during that call is heard as well.
    orvane::Orvane::OnInitializationCompleted.Add(this, &AdvertisingManager::OrvaneInited);
    engine::Log::Info("Initiating Orvane");
    orvane::Orvane::Initialize(orvane::OrvaneSettings::Deployment().applicationKey, false);
    // When the save was loaded before this point, this never fires; the remote value sets the threshold then.
    if (!listensToDataLoaded_) {
        DataSaver::OnDataLoaded.Add(this, &AdvertisingManager::SetNextChecks);
        listensToDataLoaded_ = true;
    }
}

void AdvertisingManager::OrvaneInited(bool success) {
    engine::Log::Info(std::string("On Orvane Initialization Completed, success: ") +
                      (success ? "True" : "False"));
    // On failure, or without the key, the current interval and threshold stay as they are.
    if (success && orvane::Orvane::HasMetadataKey(checksKey)) {
        interstitalEveryCheckouts = orvane::Orvane::GetMetadataValue<int>(checksKey, 0);
        SetNextChecks();
    }
}

// Gives the next multiple strictly above the stored count: with an interval of 2, 5 checkouts give
// 2 * (5 / 2 + 1) = 6, and 6 checkouts give 8. A save that is not loaded yet, or a negative count,
// is taken as 0, which gives 2.
void AdvertisingManager::SetNextChecks() {
    int checkouts = 0;
    if (auto* saver = DataSaver::Instance.get(); saver && saver->IsDataLoaded())
        checkouts = std::max(0, saver->GetCheckouts());
    const int every = interstitalEveryCheckouts;
    if (every <= 0) {
        // No interstitials at all: a threshold no count reaches.
        nextChecks = INT_MAX;
    } else {
        // Worked out in 64 bits because the product can pass the int range for a large interval or
        // count; the result is then capped at INT_MAX.
        const int64_t next = static_cast<int64_t>(every) * (checkouts / every + 1);
        nextChecks = static_cast<int>(std::min<int64_t>(next, INT_MAX));
    }
    engine::Log::Info("SetNextChecks nextChecks: " + std::to_string(nextChecks));
}

bool AdvertisingManager::TryShowInterstitial(int checks) {
    engine::Log::Info("TryShowInterstitial");
    if (interstitalEveryCheckouts > 0 && checks >= nextChecks) {
        engine::Log::Info("TryShowInterstitial success");
        // The callbacks may arrive after this object is destroyed; the reference then reads as
        // empty and they do nothing.
        engine::Ref<AdvertisingManager> self(this);
        const bool shown = orvane::OrvaneAdsManager::ShowInterstitial(
            [self] {
                if (auto* ads = self.get()) ads->onInter();
            },
            [self] {
                if (auto* ads = self.get()) ads->onInterFailed();
            },
            "gameover");
        // The threshold moves on only when an ad shows. If none shows at a threshold of 4, it
        // stays 4 and a call with 5 tries again.
        if (shown) {
            SetNextChecks();
            return true;
        }
    }
    engine::Log::Info("TryShowInterstitial fail");
    return false;
}

void AdvertisingManager::ShowReawardedVideo(RewardedType type, int newRew) {
    if (runningRequest_ != 0) {
        // The running video's reward stays with the request that showed it.
        engine::Log::Info(std::string("A rewarded video is already running; the request for ") +
                          RewardedTypeName(type) + " " + std::to_string(newRew) + " is refused");
        return;
    }
    // Stored only once the request is accepted, because RewardedSuccess reads these fields when
    // the video ends; a refused request must not change the reward of the running one.
    currentReward = newRew;
    rewardedType = type;
    engine::Log::Info(std::string("Showing rewarded video ") + RewardedTypeName(type) + " " +
                      std::to_string(newRew));
    const uint64_t request = ++lastRequest_;
    // Set before the video is asked for, since a callback may come while that call is still
    // running and Settle would ignore it if the number were not in place.
    runningRequest_ = request;
    engine::Ref<AdvertisingManager> self(this);
    // Each callback carries its own request number, so a late answer from an earlier video cannot
    // settle the current one.
    const bool shown = orvane::OrvaneAdsManager::ShowRewardedVideo(
        [self, request] {
            if (auto* ads = self.get(); ads && ads->Settle(request)) ads->RewardedSuccess();
        },
        [self, request] {
            if (auto* ads = self.get(); ads && ads->Settle(request)) ads->RewardedFailed();
        });
    if (shown) {
        engine::Log::Info("Showing ad, mute audio here, etc.");
    } else {
        engine::Log::Info("Ad wont show");
        // The failure callback, when it came, settled the request already.
        if (runningRequest_ == request) runningRequest_ = 0;
    }
}

// If request 3 is running, its first answer clears the number and returns true; a second answer
// for 3 finds 0, or a newer number, and returns false, so a reward is not granted twice.
bool AdvertisingManager::Settle(uint64_t request) {
    if (runningRequest_ != request) return false;
    // Cleared before the outcome is raised, so a listener of that event can already ask for
    // another video.
    runningRequest_ = 0;
    return true;
}

void AdvertisingManager::RewardedSuccess() {
    if (OnRewardedShown.HasListeners()) OnRewardedShown.Raise(rewardedType, currentReward);
}

void AdvertisingManager::RewardedFailed() {
    engine::Log::Info("Rewarded video failed");
    // Passes the type alone, as there is no amount to grant.
    if (OnRewardedFailure.HasListeners()) OnRewardedFailure.Raise(rewardedType);
}
