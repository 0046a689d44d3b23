#pragma once

namespace Zel_Usercentrics::Runtime::APIs {

// Keeps the social network's consent and applies it around the SDK's start: the app-event limit before
// initialization, tracking and automatic event logging once it is initialized.
class FacebookConsent {
public:
    static inline bool consent = false;
    static inline bool isAdult = false;

    static void SetConsent(bool value, bool isAdultUser);
    static void PreInitializeUpdateConsent();
    static void OnInitializeUpdateConsent();
    // Back to the start of a run (tests).
    static void Reset() { consent = isAdult = false; }
};

}  // namespace Zel_Usercentrics::Runtime::APIs
