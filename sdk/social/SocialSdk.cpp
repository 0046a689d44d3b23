/*
 * Simulates a social SDK whose state lives in one static object behind static methods. Init posts
 * its completion to a later frame, and only then do activations count and the tracking and logging
 * switches work; the event-usage limit can be set at any time. Calls that take effect are written
 * to both the call record and the log.
 */
#include "sdk/social/SocialSdk.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/LaterFrames.h"

namespace sdk {

namespace {

struct State {
    bool initialized = false;
    bool initPending = false;
    bool limitEventUsage = false;
    bool advertiserTracking = false;
    bool autoLog = false;
    bool failNextSwitch = false;
    int activations = 0;
    // Bumped by Reset so that an answer posted before it is ignored.
    int generation = 0;
    RecentCalls<std::string> calls;
};
State& S() {
    static State state;
    return state;
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

void Record(const std::string& call) {
    S().calls.Add(call);
    engine::Log::Info("[Social SDK] " + call);
}

void RequireInitialized(const char* what) {
    // Tested before the prepared failure, so a call that comes too early throws logic_error and
    // leaves that failure armed for a later switch.
    if (!S().initialized) throw std::logic_error(std::string(what) + " before the social SDK is initialized");
    if (S().failNextSwitch) {
        // Cleared before throwing, so exactly one switch fails and a retry succeeds.
        S().failNextSwitch = false;
        throw std::runtime_error(std::string(what) + " failed inside the social SDK");
    }
}

}  // namespace

void SocialSdk::Init(std::function<void()> onInitComplete) {
    Record("Init");
    // Once initialized, the callback runs inside this call instead of on a later frame, so callers
    // must be ready for both.
    if (S().initialized) {
        if (onInitComplete) onInitComplete();
        return;
    }
    S().initPending = true;
    const int generation = S().generation;
    LaterFrames::Post([generation, done = std::move(onInitComplete)] {
        if (S().generation != generation) return;
        S().initialized = true;
        S().initPending = false;
        Record("Initialized");
        if (done) done();
    });
}

bool SocialSdk::IsInitialized() {
    return S().initialized;
}

void SocialSdk::ActivateApp() {
    if (!S().initialized) {
        // A refused activation is recorded but not counted in activations.
        Record("ActivateApp refused: not initialized");
        return;
    }
    ++S().activations;
    Record("ActivateApp");
}

void SocialSdk::SetLimitEventUsage(bool limit) {
    S().limitEventUsage = limit;
    Record(std::string("LimitEventUsage ") + Bool(limit));
}

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    // Runs first, so a throw leaves the stored value unchanged and the switch unrecorded.
    RequireInitialized("SetAdvertiserTrackingEnabled");
    S().advertiserTracking = enabled;
    Record(std::string("AdvertiserTracking ") + Bool(enabled));
}

void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    RequireInitialized("SetAutoLogAppEventsEnabled");
    S().autoLog = enabled;
    Record(std::string("AutoLogAppEvents ") + Bool(enabled));
}

bool SocialSdk::LimitEventUsage() {
    return S().limitEventUsage;
}

bool SocialSdk::AdvertiserTrackingEnabled() {
    return S().advertiserTracking;
}

bool SocialSdk::AutoLogAppEventsEnabled() {
    return S().autoLog;
}

int SocialSdk::Activations() {
    return S().activations;
}

const RecentCalls<std::string>& SocialSdk::Calls() {
    return S().calls;
}

void SocialSdk::FailNextSwitch() {
    S().failNextSwitch = true;
}

void SocialSdk::Reset() {
    // The number must outlive the wipe. If it fell back to 0, an Init answer posted under
    // generation 0 would match again and initialize the fresh state.
    const int generation = S().generation + 1;
    S() = {};
    S().generation = generation;
}

}  // namespace sdk
