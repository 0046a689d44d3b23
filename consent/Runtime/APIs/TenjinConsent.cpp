/*
 * Holds the attribution decision and keys in static state and applies them to the SDK instance
 * once there is one. SetConsent updates an existing instance at once, while TenjinConnect reads
 * the stored decision. The keys have to be set before a connection can succeed.
 */
#include "consent/Runtime/APIs/TenjinConsent.h"

#include "consent/Zel_Usercentrics_Manager.h"
#include "sdk/attribution/AttributionSdk.h"

namespace Zel_Usercentrics::Runtime::APIs {

namespace {

// This build runs on desktop Linux, which takes the Android key and the Google Play store type.
constexpr bool kRunsOnIos = false;

void OptInOrOut(sdk::AttributionSdk& instance, bool consent) {
    if (consent)
        instance.OptIn();
    else
        instance.OptOut();
}

}  // namespace

void TenjinConsent::SetConsent(bool value, bool isAdultUser) {
    Zel_Usercentrics_Manager::LogDecision("Tenjin SetConsent", value, isAdultUser);
    consent = value;
    adult = isAdultUser;
    UpdateConsent();
}

void TenjinConsent::SetKeys(const std::string& android, const std::string& ios) {
    androidKey = android;
    iosKey = ios;
}

void TenjinConsent::UpdateConsent() {
    if (!tenjinInstance) return;
    OptInOrOut(*tenjinInstance, consent);
    tenjinInstance->OptOutParams(optOutParams);
}

std::string TenjinConsent::GetSDKKey() {
    return kRunsOnIos ? iosKey : androidKey;
}

void TenjinConsent::TenjinConnect(const std::function<void()>& onConnect) {
    const std::string key = GetSDKKey();
    if (key.empty()) return;
    tenjinInstance = sdk::AttributionSdk::GetInstance(key);
    if (!tenjinInstance) return;
    // Everything is set before Connect, so the connection starts under the stored decision; while
    // none has come, consent is false and this opts out.
    OptInOrOut(*tenjinInstance, consent);
    tenjinInstance->SetAppStoreType(kRunsOnIos ? sdk::AttributionSdk::AppStoreType::Other
                                               : sdk::AttributionSdk::AppStoreType::GooglePlay);
    tenjinInstance->OptOutParams(optOutParams);
    tenjinInstance->Connect();
    // Reached only after Connect was called; an empty key or a null instance returns earlier
    // without running the callback.
    if (onConnect) onConnect();
    Zel_Usercentrics_Manager::LogLine("Tenjin TenjinConnect via TenjinConsent");
}

sdk::AttributionSdk* TenjinConsent::GetTenjinInstance() {
    // Tries again on each call while the instance is null, so keys set later still lead to a
    // connection.
    if (!tenjinInstance) TenjinConnect();
    return tenjinInstance;
}

void TenjinConsent::Reset() {
    androidKey.clear();
    iosKey.clear();
    tenjinInstance = nullptr;
    consent = false;
    adult = false;
}

}  // namespace Zel_Usercentrics::Runtime::APIs
