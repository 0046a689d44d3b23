#pragma once

namespace Zel_Usercentrics::Runtime::APIs {

// Hands the first ad network's SDK the consent as "gdpr" and "privacy" metadata.
class UnityAdsConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
};

}  // namespace Zel_Usercentrics::Runtime::APIs
