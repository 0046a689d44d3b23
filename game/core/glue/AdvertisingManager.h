#pragma once
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/glue/RewardedType.h"
#include "engine/core/Event.h"

// Stand-in for the ads glue: records the requests and lets tests finish rewarded videos.
class AdvertisingManager : public Singleton<AdvertisingManager> {
public:
    // A rewarded video was watched to the end: the type and the amount to grant.
    static inline engine::Event<RewardedType, int> OnRewardedShown;
    // A rewarded video failed.
    static inline engine::Event<RewardedType> OnRewardedFailure;

    // One line per request: "InitAds", "TryShowInterstitial <checkouts>", "ShowReawardedVideo <type>
    // <amount>".
    std::vector<std::string> calls;

    void InitAds() { calls.push_back("InitAds"); }
    bool TryShowInterstitial(int checks) {
        calls.push_back("TryShowInterstitial " + std::to_string(checks));
        return false;
    }
    void ShowReawardedVideo(RewardedType type, int newRew) {
        calls.push_back("ShowReawardedVideo " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(newRew));
    }
};
