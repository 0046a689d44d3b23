#pragma once
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/glue/RewardedType.h"
#include "engine/core/Event.h"

// Stand-in for the ads glue: starts the services library after the consent step, records the requests and
// lets tests finish rewarded videos.
class AdvertisingManager : public Singleton<AdvertisingManager> {
public:
    // A rewarded video was watched to the end: the type and the amount to grant.
    static inline engine::Event<RewardedType, int> OnRewardedShown;
    // A rewarded video failed.
    static inline engine::Event<RewardedType> OnRewardedFailure;

    // One line per request: "InitAds", "TryShowInterstitial <checkouts>", "ShowReawardedVideo <type>
    // <amount>".
    std::vector<std::string> calls;

    // Tells the services library whether the player is age-restricted and starts it with the application key.
    void InitAds();
    // Listener of the services library's completion.
    void OrvaneInited(bool success);
    bool TryShowInterstitial(int checks) {
        calls.push_back("TryShowInterstitial " + std::to_string(checks));
        return false;
    }
    void ShowReawardedVideo(RewardedType type, int newRew) {
        calls.push_back("ShowReawardedVideo " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(newRew));
    }
};
