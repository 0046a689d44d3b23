#pragma once
#include <cstdint>
#include <string>

#include "core/framework/Singleton.h"
#include "core/glue/RewardedType.h"
#include "engine/core/Event.h"

// The game's glue to the ads: after the consent step it sets up and registers the two ad networks and starts
// the services library; it shows an interstitial every N checkouts (N from the remote configuration) and runs
// rewarded videos for the game's rewards, reporting each outcome through two events.
class AdvertisingManager : public Singleton<AdvertisingManager> {
public:
    // A rewarded video was watched to the end: the type and the amount to grant.
    static inline engine::Event<RewardedType, int> OnRewardedShown;
    // A rewarded video failed, was closed early or could not be shown.
    static inline engine::Event<RewardedType> OnRewardedFailure;

    // Reward of the rewarded video last asked for.
    int currentReward = 0;
    RewardedType rewardedType = RewardedType::SPEED_UP_DEILIVERY;
    // Checkouts per interstitial; 0 or below shows none.
    int interstitalEveryCheckouts = 2;
    // Checkout count from which the next interstitial is tried.
    int nextChecks = 2;
    // Remote metadata key of the checkouts per interstitial.
    std::string checksKey = "checkouts_for_interstitial";

    void OnDestroy() override;

    // The ad start-up, once, after the consent step.
    void InitAds();
    // Listener of the library's completion: takes the remote checkouts per interstitial.
    void OrvaneInited(bool success);
    // The first multiple of the checkouts per interstitial above the stored checkouts.
    void SetNextChecks();
    // Asks for an interstitial once checks has reached the threshold; true when one shows.
    bool TryShowInterstitial(int checks);
    // A rewarded video for the reward; refused while the video of an earlier request is still running.
    void ShowReawardedVideo(RewardedType type, int newRew);
    // The video of a request is running (accepted, not yet ended).
    bool RewardedVideoRunning() const { return runningRequest_ != 0; }

    void RewardedSuccess();
    void RewardedFailed();
    void onInter() {}
    void onInterFailed() {}

private:
    // The request whose video ended, when it is the running one: settled once, whichever answer comes first.
    bool Settle(uint64_t request);

    // The request the running video belongs to; 0 when none runs.
    uint64_t runningRequest_ = 0;
    uint64_t lastRequest_ = 0;
    bool listensToDataLoaded_ = false;
};
