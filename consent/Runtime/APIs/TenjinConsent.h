#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sdk {
class AttributionSdk;
}

namespace Zel_Usercentrics::Runtime::APIs {

// Keeps the attribution consent and the attribution keys, connects the attribution SDK and opts it in or
// out. A decision made before the connection waits for it.
class TenjinConsent {
public:
    static inline std::string androidKey;
    static inline std::string iosKey;
    static inline sdk::AttributionSdk* tenjinInstance = nullptr;
    static inline bool consent = false;
    static inline bool adult = false;
    static inline const std::vector<std::string> optOutParams{"imei"};

    static void SetConsent(bool value, bool isAdultUser);
    static void SetKeys(const std::string& android, const std::string& ios);
    static void TenjinConnect(const std::function<void()>& onConnect = {});
    // The SDK instance, connecting first when there is none; null when the platform's key is empty.
    static sdk::AttributionSdk* GetTenjinInstance();
    static void UpdateConsent();
    static std::string GetSDKKey();
    // Back to the start of a run (tests).
    static void Reset();
};

}  // namespace Zel_Usercentrics::Runtime::APIs
