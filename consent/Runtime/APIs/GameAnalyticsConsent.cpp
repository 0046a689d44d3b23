/*
 * Switches analytics event submission on or off straight from the consent value; the age flag is
 * only logged and changes nothing here.
 */
#include "consent/Runtime/APIs/GameAnalyticsConsent.h"

#include "consent/Zel_Usercentrics_Manager.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace Zel_Usercentrics::Runtime::APIs {

void GameAnalyticsConsent::SetConsent(bool value, bool isAdultUser) {
    Zel_Usercentrics_Manager::LogDecision("GameAnalytics SetConsent", value, isAdultUser);
    sdk::AnalyticsSdk::SetEnabledEventSubmission(value);
}

}  // namespace Zel_Usercentrics::Runtime::APIs
