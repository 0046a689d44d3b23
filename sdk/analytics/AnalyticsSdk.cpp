/*
 * Simulates an analytics service by keeping two records: the calls asked for and the events that
 * count as sent. Both event methods build a line of text and pass it to Send, which applies the
 * initialization and submission switches held in the shared State. Dropped events are not kept for
 * later, so Initialize must come before events that should be sent.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include "engine/core/Log.h"

namespace sdk {

namespace {

struct State {
    bool initialized = false;
    // The SDK submits by default until told otherwise.
    bool submission = true;
    RecentCalls<std::string> sent;
    RecentCalls<std::string> calls;
};
State& S() {
    static State state;
    return state;
}

const char* StatusName(AnalyticsSdk::ProgressionStatus status) {
    switch (status) {
        case AnalyticsSdk::ProgressionStatus::Start:
            return "Start";
        case AnalyticsSdk::ProgressionStatus::Complete:
            return "Complete";
        case AnalyticsSdk::ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Send(const std::string& event) {
    State& s = S();
    // Recorded before the checks, so a dropped event appears in calls but not in sent.
    s.calls.Add(event);
    // Checked before submission, so an event blocked by both is logged as not initialized.
    if (!s.initialized) {
        engine::Log::Info("[Analytics SDK] not initialized, dropped " + event);
        return;
    }
    if (!s.submission) {
        engine::Log::Info("[Analytics SDK] submission off, dropped " + event);
        return;
    }
    s.sent.Add(event);
    engine::Log::Info("[Analytics SDK] sent " + event);
}

}  // namespace

void AnalyticsSdk::Initialize() {
    S().calls.Add("Initialize");
    if (S().initialized) {
        engine::Log::Warning("[Analytics SDK] already initialized");
        return;
    }
    S().initialized = true;
    engine::Log::Info("[Analytics SDK] initialized");
}

bool AnalyticsSdk::IsInitialized() {
    return S().initialized;
}

// Works before Initialize too, and affects only events added afterwards.
void AnalyticsSdk::SetEnabledEventSubmission(bool enabled) {
    S().submission = enabled;
    S().calls.Add(std::string("EventSubmission ") + (enabled ? "on" : "off"));
    engine::Log::Info(std::string("[Analytics SDK] event submission ") + (enabled ? "on" : "off"));
}

bool AnalyticsSdk::EventSubmissionEnabled() {
    return S().submission;
}

void AnalyticsSdk::AddDesignEvent(const std::string& eventName) {
    Send("design " + eventName);
}

// Start with "Level1" becomes "progression Start Level1".
void AnalyticsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Send(std::string("progression ") + StatusName(status) + " " + progression);
}

const RecentCalls<std::string>& AnalyticsSdk::SentEvents() {
    return S().sent;
}

const RecentCalls<std::string>& AnalyticsSdk::Calls() {
    return S().calls;
}

// Returns to not initialized with submission on, and empties both records. The State object itself
// stays, so references from SentEvents() and Calls() remain valid.
void AnalyticsSdk::Reset() {
    S() = {};
}

}  // namespace sdk
