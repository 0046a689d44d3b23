/*
 * Turns one consent decision into the ad network's two privacy flags: do-not-sell is its inverse,
 * and the age flag goes only to the log.
 */
#include "consent/Runtime/APIs/ApplovinConsent.h"

#include "consent/Zel_Usercentrics_Manager.h"
#include "sdk/ads/AdNetworkPrivacy.h"

namespace Zel_Usercentrics::Runtime::APIs {

void ApplovinConsent::SetConsent(bool value, bool isAdultUser) {
    Zel_Usercentrics_Manager::LogDecision("Applovin SetConsent", value, isAdultUser);
    sdk::ApplovinPrivacy::SetHasUserConsent(value);
    sdk::ApplovinPrivacy::SetDoNotSell(!value);
}

}  // namespace Zel_Usercentrics::Runtime::APIs
