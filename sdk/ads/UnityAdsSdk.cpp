/*
 * Simulates an ad network in memory: requests are recorded, checked against one shared State, and
 * answered later through the caller's listener. Control runs Initialize, then Load, then Show:
 * Load is refused before the start has completed, and Show takes its placement out of the loaded
 * set that Load's answer filled. Later wraps a listener in a shared slot and queues the answer,
 * while a running ad is driven by the AdOverlay callbacks that Show sets up. Detach and Reset
 * empty slots, which silences answers already queued.
 */
#include "sdk/ads/UnityAdsSdk.h"

#include <set>

#include "engine/core/Log.h"
#include "sdk/LaterFrames.h"
#include "sdk/ads/AdNetworkPrivacy.h"
#include "sdk/ads/ListenerSlot.h"

namespace sdk {

namespace {

// At most one of initializing and initialized is true: the start's answer clears the first before
// it sets the second.
struct State {
    bool initializing = false;
    bool initialized = false;
    bool showing = false;
    // Placements with an ad ready. A set holds one entry per placement, so loading the same one
    // twice still allows only one show.
    std::set<std::string> loaded;
    AdsScript script;
    RecentCalls<std::string> calls;
    engine::Ref<AdOverlay> overlay;
    ListenerSlots slots;
};

// Never destroyed, so that a listener going away at exit can still detach.
State& S() {
    static State* state = new State();
    return *state;
}

void Log(const std::string& line) {
    engine::Log::Info("[UnityAds SDK] " + line);
}

// Runs the answer with the listener when it is still there.
template <class Listener, class Answer>
void Answer_(const std::shared_ptr<ListenerSlot>& slot, Answer answer) {
    // The slot keeps a void pointer, so Listener must be the very type that was given to Make;
    // another base of the same object could sit at a different address.
    if (slot && slot->listener) answer(*static_cast<Listener*>(slot->listener));
}

template <class Listener, class Answer>
void Later(Listener* listener, float seconds, Answer answer) {
    // The slot is made at request time, so a Detach between the request and its answer still finds
    // it. The queued lambda holds the shared reference, and slots keeps only a weak one.
    auto slot = S().slots.Make(listener);
    LaterFrames::PostAfter(seconds, [slot, answer] { Answer_<Listener>(slot, answer); });
}

// The dashboard sets each placement's format; the stand-in reads it from the placement's name.
bool IsRewardedPlacement(const std::string& placementId) {
    // Leaving out the first letter matches both "Rewarded_Android" and "rewarded";
    // "Interstitial_Android" does not match. The search is otherwise case-sensitive.
    return placementId.find("ewarded") != std::string::npos;
}

// Ads follow the consent the partner adapter handed over: personalised only with a "true" consent.
bool Personalised() {
    // Missing metadata, a missing "consent" entry, a value that is not a string and any text but
    // exactly "true" all give false.
    const AdsMetaData* gdpr = UnityAdsPrivacy::Latest("gdpr");
    const MetaDataValue* consent = gdpr ? gdpr->Get("consent") : nullptr;
    const auto* text = consent ? std::get_if<std::string>(consent) : nullptr;
    return text && *text == "true";
}

}  // namespace

// The return after the switch serves values outside the enumerators, such as a cast integer.
const char* Name(UnityAdsInitError error) {
    switch (error) {
        case UnityAdsInitError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case UnityAdsInitError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
    }
    return "UNKNOWN";
}

const char* Name(UnityAdsLoadError error) {
    switch (error) {
        case UnityAdsLoadError::INITIALIZE_FAILED:
            return "INITIALIZE_FAILED";
        case UnityAdsLoadError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case UnityAdsLoadError::NO_FILL:
            return "NO_FILL";
    }
    return "UNKNOWN";
}

const char* Name(UnityAdsShowError error) {
    switch (error) {
        case UnityAdsShowError::NOT_INITIALIZED:
            return "NOT_INITIALIZED";
        case UnityAdsShowError::NOT_READY:
            return "NOT_READY";
        case UnityAdsShowError::VIDEO_PLAYER_ERROR:
            return "VIDEO_PLAYER_ERROR";
        case UnityAdsShowError::ALREADY_SHOWING:
            return "ALREADY_SHOWING";
    }
    return "UNKNOWN";
}

const char* Name(UnityAdsCompletionState state) {
    switch (state) {
        case UnityAdsCompletionState::COMPLETED:
            return "COMPLETED";
        case UnityAdsCompletionState::SKIPPED:
            return "SKIPPED";
        case UnityAdsCompletionState::UNKNOWN:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

void UnityAdsSdk::Initialize(const std::string& gameId, bool testMode,
                             UnityAdsInitializationListener* listener) {
    State& s = S();
    s.calls.Add("Initialize " + gameId);
    // A repeated call is still recorded, but its listener gets no answer. After a failed start
    // both flags are false, so a new attempt is accepted.
    if (s.initialized || s.initializing) {
        Log("already initialized; the call is ignored");
        return;
    }
    s.initializing = true;
    Log("initializing game " + gameId + (testMode ? " in test mode" : ""));
    // Decided now and captured by value, so a script changed during the delay does not alter this
    // start.
    const bool fails = s.script.initFails || gameId.empty();
    Later(listener, s.script.initDelaySeconds, [fails](UnityAdsInitializationListener& l) {
        S().initializing = false;
        if (fails) {
            l.OnInitializationFailed(UnityAdsInitError::INVALID_ARGUMENT, "the game id was not accepted");
            return;
        }
        S().initialized = true;
        l.OnInitializationComplete();
    });
}

bool UnityAdsSdk::IsInitialized() {
    return S().initialized;
}

void UnityAdsSdk::Load(const std::string& placementId, UnityAdsLoadListener* listener) {
    State& s = S();
    s.calls.Add("Load " + placementId);
    if (!s.initialized) {
        Later(listener, 0, [placementId](UnityAdsLoadListener& l) {
            l.OnAdFailedToLoad(placementId, UnityAdsLoadError::INITIALIZE_FAILED,
                               "the SDK is not initialized");
        });
        return;
    }
    if (placementId.empty()) {
        Later(listener, 0, [](UnityAdsLoadListener& l) {
            l.OnAdFailedToLoad("", UnityAdsLoadError::INVALID_ARGUMENT, "the placement id is empty");
        });
        return;
    }
    Log("loading " + placementId + (Personalised() ? " (personalised)" : " (not personalised)"));
    // The script is asked only after both checks have passed, and the outcome is fixed here
    // although it is applied after loadSeconds.
    const AdsScript::Load outcome = s.script.NextLoad(placementId);
    Later(listener, s.script.loadSeconds, [placementId, outcome](UnityAdsLoadListener& l) {
        if (outcome == AdsScript::Load::Failed) {
            l.OnAdFailedToLoad(placementId, UnityAdsLoadError::NO_FILL, "no ad to fill the placement");
            return;
        }
        S().loaded.insert(placementId);
        l.OnAdLoaded(placementId);
    });
}

void UnityAdsSdk::Show(const std::string& placementId, UnityAdsShowListener* listener) {
    State& s = S();
    s.calls.Add("Show " + placementId);
    // Queues the failure instead of calling the listener inside Show. It returns nothing, which
    // lets the checks below write "return fail(...)".
    auto fail = [&](UnityAdsShowError error, std::string message) {
        Later(listener, 0, [placementId, error, message](UnityAdsShowListener& l) {
            l.OnShowFailure(placementId, error, message);
        });
    };
    if (!s.initialized) return fail(UnityAdsShowError::NOT_INITIALIZED, "the SDK is not initialized");
    if (s.showing) return fail(UnityAdsShowError::ALREADY_SHOWING, "an ad is already showing");
    // erase returns 0 when the placement was not loaded. Otherwise the load is used up here, even
    // if the display then fails, so another Show needs another Load.
    if (!s.loaded.erase(placementId))
        return fail(UnityAdsShowError::NOT_READY, "the placement is not loaded");
    const AdsScript::Show outcome = s.script.NextShow(placementId);
    if (outcome == AdsScript::Show::DisplayFailed)
        return fail(UnityAdsShowError::VIDEO_PLAYER_ERROR, "the video could not be played");
    AdOverlay* overlay = AdOverlay::Ensure(s.overlay, "UnityAdsOverlay");
    if (!overlay) return fail(UnityAdsShowError::VIDEO_PLAYER_ERROR, "nowhere to show the ad");
    // Set before Open, so that a close arriving during Open is not overwritten.
    s.showing = true;
    // Both callbacks share this one slot, so a single Detach silences the start and the end of the
    // show.
    auto slot = s.slots.Make(listener);
    AdPresentation ad;
    ad.network = "Unity Ads";
    ad.rewarded = IsRewardedPlacement(placementId);
    ad.seconds = ad.rewarded ? kRewardedSeconds : kInterstitialSeconds;
    // A rewarded ad can be closed only at its full 15 seconds; an interstitial lasts 10 and can be
    // closed from 5.
    ad.closableAfter = ad.rewarded ? ad.seconds : kSkipAfterSeconds;
    ad.closeEarly = outcome == AdsScript::Show::ClosedEarly;
    // The start is heard on the frame after the show request, as the real SDK's.
    ad.onStarted = [slot, placementId] {
        LaterFrames::Post([slot, placementId] {
            Answer_<UnityAdsShowListener>(slot, [&](UnityAdsShowListener& l) { l.OnShowStart(placementId); });
        });
    };
    ad.onClosed = [slot, placementId](bool watched) {
        // Cleared outside the listener call, so it happens even when the listener is gone, and
        // before it, so that OnShowComplete may ask for the next show without getting
        // ALREADY_SHOWING.
        S().showing = false;
        const auto state = watched ? UnityAdsCompletionState::COMPLETED : UnityAdsCompletionState::SKIPPED;
        Log("show of " + placementId + " ended: " + Name(state));
        Answer_<UnityAdsShowListener>(slot,
                                      [&](UnityAdsShowListener& l) { l.OnShowComplete(placementId, state); });
    };
    Log("showing " + placementId);
    overlay->Open(std::move(ad));
}

bool UnityAdsSdk::IsShowing() {
    return S().showing;
}

// Takes the address of the whole object, not of one listener base. An object that implements
// several listener interfaces is thus silenced by one call.
void UnityAdsSdk::Detach(const void* listener) {
    S().slots.Detach(listener);
}

AdsScript& UnityAdsSdk::Script() {
    return S().script;
}

const RecentCalls<std::string>& UnityAdsSdk::Calls() {
    return S().calls;
}

AdOverlay* UnityAdsSdk::Overlay() {
    return S().overlay.get();
}

void UnityAdsSdk::Reset() {
    State& s = S();
    // Emptied first, so that neither queued answers nor closing the overlay reaches a listener
    // from before the reset.
    s.slots.Clear();
    if (auto* overlay = s.overlay.get()) overlay->Finish();
    // Assigned in place, so references from Script() and Calls() stay valid but now see fresh
    // values. The script is back to its defaults and the SDK must be initialized again.
    S() = State();
}

}  // namespace sdk
