#pragma once

namespace Zel_Usercentrics::Runtime::APIs {

// Sets the second ad network's has-user-consent and do-not-sell flags.
class ApplovinConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
};

}  // namespace Zel_Usercentrics::Runtime::APIs
