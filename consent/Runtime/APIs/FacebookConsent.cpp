/*
 * Stores the latest decision in static fields, then pushes it to the social SDK in two stages
 * split by whether that SDK has started.
 */
#include "consent/Runtime/APIs/FacebookConsent.h"

#include <exception>
#include <string>

#include "consent/Zel_Usercentrics_Manager.h"
#include "engine/core/Log.h"
#include "sdk/social/SocialSdk.h"

namespace Zel_Usercentrics::Runtime::APIs {

void FacebookConsent::SetConsent(bool value, bool isAdultUser) {
    Zel_Usercentrics_Manager::LogDecision("Facebook SetConsent", value, isAdultUser);
    consent = value;
    isAdult = isAdultUser;
    PreInitializeUpdateConsent();
    OnInitializeUpdateConsent();
}

void FacebookConsent::PreInitializeUpdateConsent() {
    // Consent false gives limit true, and the other way round.
    sdk::SocialSdk::SetLimitEventUsage(!consent);
}

void FacebookConsent::OnInitializeUpdateConsent() {
    // Before initialization the decision just stays in the fields, so this has to run again
    // afterwards to take effect.
    if (!sdk::SocialSdk::IsInitialized()) return;
    try {
        sdk::SocialSdk::SetAdvertiserTrackingEnabled(consent);
        sdk::SocialSdk::SetAutoLogAppEventsEnabled(consent);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Facebook consent update failed: ") + e.what());
    }
}

}  // namespace Zel_Usercentrics::Runtime::APIs
