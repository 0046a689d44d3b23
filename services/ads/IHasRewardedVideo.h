#pragma once
#include "services/ads/AdCallback.h"

namespace orvane {

// An adapter that shows rewarded videos, with the same contract as interstitials.
class IHasRewardedVideo {
public:
    virtual ~IHasRewardedVideo() = default;
    virtual bool ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) = 0;
    virtual void PreloadRewardedVideos() = 0;
    virtual bool HasRewardedVideo() = 0;
};

}  // namespace orvane
