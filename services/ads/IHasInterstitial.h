#pragma once
#include "services/ads/AdCallback.h"

namespace orvane {

// An adapter that shows interstitials. A show that answers true keeps the callbacks and calls one of them
// when the ad ends or fails to display; false means nothing was shown and neither is called.
class IHasInterstitial {
public:
    virtual ~IHasInterstitial() = default;
    virtual bool ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) = 0;
    virtual void PreloadInterstitial() = 0;
    // An interstitial is loaded now.
    virtual bool HasInterstitial() = 0;
};

}  // namespace orvane
