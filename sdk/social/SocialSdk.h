#pragma once
#include <functional>
#include <string>

#include "sdk/RecentCalls.h"

namespace sdk {

// Stand-in for the social-network SDK: initialization that completes on a later frame, app activations and
// the three privacy switches. Tracking and automatic logging may only be set once it is initialized; asked
// earlier it throws, as the platform does.
class SocialSdk {
public:
    static void Init(std::function<void()> onInitComplete);
    static bool IsInitialized();
    static void ActivateApp();
    // Allowed before initialization.
    static void SetLimitEventUsage(bool limit);
    // Throw std::logic_error before initialization.
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void SetAutoLogAppEventsEnabled(bool enabled);

    static bool LimitEventUsage();
    static bool AdvertiserTrackingEnabled();
    static bool AutoLogAppEventsEnabled();
    static int Activations();
    // Every call as asked: "Init", "Initialized", "ActivateApp", "LimitEventUsage true", ...
    static const RecentCalls<std::string>& Calls();
    // Makes the next privacy switch after initialization throw, as a broken platform would (tests).
    static void FailNextSwitch();
    static void Reset();
};

}  // namespace sdk
