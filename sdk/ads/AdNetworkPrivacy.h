#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/RecentCalls.h"
#include "sdk/ads/AdsMetaData.h"

namespace sdk {

// The privacy entry points of the two ad-network SDKs: what the partner consent adapters hand them. The
// stand-in SDKs keep the latest values so that their ad requests can honour them and tests can read them.

// First ad network: privacy travels as metadata objects.
class UnityAdsPrivacy {
public:
    static void SetMetaData(const AdsMetaData& metaData);
    // The objects received, oldest first (the latest few hundred).
    static const RecentCalls<AdsMetaData>& Received();
    // The latest object of a category, or null.
    static const AdsMetaData* Latest(const std::string& category);
    static void Reset();
};

// Second ad network's mediation SDK: two flags, unset until the consent adapter sets them.
class ApplovinPrivacy {
public:
    static void SetHasUserConsent(bool consent);
    static void SetDoNotSell(bool doNotSell);
    static std::optional<bool> HasUserConsent();
    static std::optional<bool> DoNotSell();
    static void Reset();
};

}  // namespace sdk
