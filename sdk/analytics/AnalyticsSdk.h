#pragma once
#include <string>

#include "sdk/RecentCalls.h"

namespace sdk {

// Stand-in for the analytics SDK: initialization, event submission switch, design and progression events.
// Events are sent only once it is initialized and while submission is on; the others are logged as dropped.
class AnalyticsSdk {
public:
    enum class ProgressionStatus { Start, Complete, Fail };

    static void Initialize();
    static bool IsInitialized();
    static void SetEnabledEventSubmission(bool enabled);
    static bool EventSubmissionEnabled();
    static void AddDesignEvent(const std::string& eventName);
    static void AddProgressionEvent(ProgressionStatus status, const std::string& progression);

    // Events sent, as "design <name>" or "progression <status> <name>".
    static const RecentCalls<std::string>& SentEvents();
    // Every call, sent or not, as it was asked ("Initialize", "EventSubmission on", "design DAY_", ...).
    static const RecentCalls<std::string>& Calls();
    static void Reset();
};

}  // namespace sdk
