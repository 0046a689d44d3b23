#include "consent/Runtime/APIs/UnityAdsConsent.h"

#include "consent/Zel_Usercentrics_Manager.h"
#include "sdk/ads/AdNetworkPrivacy.h"

namespace Zel_Usercentrics::Runtime::APIs {

void UnityAdsConsent::SetConsent(bool value, bool isAdultUser) {
    Zel_Usercentrics_Manager::LogDecision("UnityAds SetConsent", value, isAdultUser);
    const std::string consent = value ? "true" : "false";
    sdk::AdsMetaData gdpr("gdpr");
    gdpr.Set("consent", consent);
    sdk::UnityAdsPrivacy::SetMetaData(gdpr);
    sdk::AdsMetaData privacy("privacy");
    privacy.Set("consent", consent);
    // The network reads the age flag as the text "true" for adults and as the boolean false otherwise.
    privacy.Set("useroveragelimit",
                isAdultUser ? sdk::MetaDataValue(std::string("true")) : sdk::MetaDataValue(false));
    sdk::UnityAdsPrivacy::SetMetaData(privacy);
}

}  // namespace Zel_Usercentrics::Runtime::APIs
