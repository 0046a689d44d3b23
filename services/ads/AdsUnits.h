#pragma once

namespace orvane {

// The ad formats an adapter has a unit or placement for.
enum class AdsUnits : int { Interstitial = 0, Rewarded = 1, Banner = 2 };

}  // namespace orvane
