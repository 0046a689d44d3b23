#pragma once
#include "services/ads/AdCallback.h"
#include "services/ads/AdsUnits.h"

namespace orvane {

// One placement of the first network: whether an ad is loaded and the callbacks of the show running on it.
class AdUnitContext {
public:
    explicit AdUnitContext(AdsUnits adUnit) : Unit(adUnit) {}

    AdsUnits Unit;
    AdCallback OnCompleted;
    AdCallback OnFailed;
    // An ad is loaded and not yet shown.
    bool Ready = false;
};

}  // namespace orvane
