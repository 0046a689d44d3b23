#pragma once

namespace Zel_Usercentrics::Runtime::APIs {

// Switches the analytics SDK's event submission with the consent.
class GameAnalyticsConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
};

}  // namespace Zel_Usercentrics::Runtime::APIs
