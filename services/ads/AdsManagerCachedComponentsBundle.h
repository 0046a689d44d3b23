#pragma once
#include <vector>

#include "services/ads/IAdsNetwork.h"
#include "services/ads/IHasInterstitial.h"
#include "services/ads/IHasRewardedVideo.h"

namespace orvane {

// The ads manager's adapter lists as the front takes them. The adapters belong to the ads manager.
struct AdsManagerCachedComponentsBundle {
    std::vector<IAdsNetwork*> AdsNetworks;
    std::vector<IHasInterstitial*> InterstitialsNetworks;
    std::vector<IHasRewardedVideo*> RewardedVideos;
};

}  // namespace orvane
