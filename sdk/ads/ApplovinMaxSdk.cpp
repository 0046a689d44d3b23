/*
 * Simulates an ad SDK with one process-wide state: a request is recorded, checked against that
 * state, and answered by raising a static event. Load answers, refusals and the start-up result
 * are posted to later frames, while the reward and hidden events come from the overlay's callbacks
 * as the ad plays. An ad unit has to be loaded after a successful start before it can be shown,
 * and one load pays for one show. Reset begins a new run, and answers belonging to an earlier run
 * are ignored.
 */
#include "sdk/ads/ApplovinMaxSdk.h"

#include <set>

#include "engine/core/Log.h"
#include "sdk/LaterFrames.h"
#include "sdk/ads/AdNetworkPrivacy.h"

namespace sdk {

namespace {

enum class Format { Interstitial, Rewarded };

// Interstitials and rewarded ads have separate ready sets but share the showing flag and the
// overlay, so one ad of either kind blocks the other. A shown banner is also in the set of created
// ones.
struct State {
    bool initializing = false;
    bool initialized = false;
    bool showing = false;
    std::set<std::string> readyInterstitials;
    std::set<std::string> readyRewarded;
    std::set<std::string> banners;
    std::set<std::string> shownBanners;
    AdsScript script;
    RecentCalls<std::string> calls;
    engine::Ref<AdOverlay> overlay;
    // Bumped by Reset: answers queued before it are dropped.
    unsigned run = 0;
};

State& S() {
    static State state;
    return state;
}

void Log(const std::string& line) {
    engine::Log::Info("[AppLovin MAX SDK] " + line);
}

// Posts an answer of this run; a reset in between drops it.
void Later(float seconds, std::function<void()> answer) {
    // The run number is copied when the answer is posted: one posted in run 3 does nothing once
    // Reset has moved on to run 4.
    const unsigned run = S().run;
    LaterFrames::PostAfter(seconds, [run, answer = std::move(answer)] {
        if (S().run == run) answer();
    });
}

std::set<std::string>& Ready(Format format) {
    return format == Format::Interstitial ? S().readyInterstitials : S().readyRewarded;
}

void LoadFailed(Format format, const std::string& unit, const ApplovinMaxSdk::ErrorInfo& error) {
    if (format == Format::Interstitial)
        ApplovinMaxSdk::OnInterstitialLoadFailedEvent.Raise(unit, error);
    else
        ApplovinMaxSdk::OnRewardedAdLoadFailedEvent.Raise(unit, error);
}

void DisplayFailed(Format format, const std::string& unit, const ApplovinMaxSdk::ErrorInfo& error) {
    if (format == Format::Interstitial)
        ApplovinMaxSdk::OnInterstitialDisplayFailedEvent.Raise(unit, error);
    else
        ApplovinMaxSdk::OnRewardedAdDisplayFailedEvent.Raise(unit, error);
}

// The two refusals are also posted for a later frame, so a caller never gets its failure event
// from inside its own request. They return before the script is asked, so a refused load uses up
// no queued outcome.
void Load(Format format, const std::string& unit) {
    State& s = S();
    if (!s.initialized) {
        Later(0, [format, unit] { LoadFailed(format, unit, {-5601, "the SDK is not initialized"}); });
        return;
    }
    if (unit.empty()) {
        Later(0, [format, unit] { LoadFailed(format, unit, {-5603, "the ad unit id is empty"}); });
        return;
    }
    // Consent that was never set counts as not given, so the log then says not personalised.
    const std::optional<bool> consent = ApplovinPrivacy::HasUserConsent();
    Log("loading " + unit + (consent.value_or(false) ? " (personalised)" : " (not personalised)"));
    // Taken when the load is requested, not when it completes, so queued outcomes match the order
    // of requests even with several loads pending.
    const AdsScript::Load outcome = s.script.NextLoad(unit);
    Later(s.script.loadSeconds, [format, unit, outcome] {
        if (outcome == AdsScript::Load::Failed) {
            LoadFailed(format, unit, {204, "No Fill"});
            return;
        }
        // Marked ready before the event is raised, so a listener may show the ad straight away.
        // Loading the same unit twice still leaves a single ready ad, because this is a set.
        Ready(format).insert(unit);
        if (format == Format::Interstitial)
            ApplovinMaxSdk::OnInterstitialLoadedEvent.Raise(unit);
        else
            ApplovinMaxSdk::OnRewardedAdLoadedEvent.Raise(unit);
    });
}

// Checks run from the cheapest refusal to the final one, and their order decides whether the
// loaded ad is spent. A refusal because another ad is showing leaves it ready; the later failures
// come after it has been used up and need a new load.
void Show(Format format, const std::string& unit) {
    State& s = S();
    auto fail = [format, unit](int code, const std::string& message) {
        Later(0, [format, unit, code, message] { DisplayFailed(format, unit, {code, message}); });
    };
    if (s.showing) return fail(-23, "an ad is already showing");
    // Erasing both tests for the ad and consumes it: the result is 0 if the unit was not ready and
    // 1 if it was.
    if (!Ready(format).erase(unit)) return fail(-24, "the ad is not ready");
    const AdsScript::Show outcome = s.script.NextShow(unit);
    if (outcome == AdsScript::Show::DisplayFailed) return fail(-4205, "the ad could not be displayed");
    AdOverlay* overlay = AdOverlay::Ensure(s.overlay, "ApplovinMaxOverlay");
    if (!overlay) return fail(-4205, "nowhere to show the ad");
    s.showing = true;
    const unsigned run = s.run;
    AdPresentation ad;
    ad.network = "AppLovin MAX";
    ad.rewarded = format == Format::Rewarded;
    ad.seconds = ad.rewarded ? ApplovinMaxSdk::kRewardedSeconds : ApplovinMaxSdk::kInterstitialSeconds;
    // An interstitial gets 5 of 5 seconds, so it cannot be skipped; a rewarded ad gets 5 of 15, so
    // the player can leave before the reward.
    ad.closableAfter = ad.rewarded ? ApplovinMaxSdk::kRewardedClosableAfter : ad.seconds;
    ad.closeEarly = outcome == AdsScript::Show::ClosedEarly;
    // The overlay calls this when the full length has played, ahead of the closing callback, which
    // puts the reward event before the hidden one. Closing early skips it.
    if (ad.rewarded)
        ad.onWatched = [unit, run] {
            if (S().run == run) ApplovinMaxSdk::OnRewardedAdReceivedRewardEvent.Raise(unit);
        };
    // The watched argument is ignored because the hidden event is raised either way. The showing
    // flag is cleared first, so a listener can show another ad from inside the event.
    ad.onClosed = [format, unit, run](bool) {
        if (S().run != run) return;
        S().showing = false;
        Log("hid " + unit);
        if (format == Format::Interstitial)
            ApplovinMaxSdk::OnInterstitialHiddenEvent.Raise(unit);
        else
            ApplovinMaxSdk::OnRewardedAdHiddenEvent.Raise(unit);
    };
    Log("showing " + unit);
    overlay->Open(std::move(ad));
}

}  // namespace

// A call is ignored while a start is pending or after one has succeeded. After a failed start both
// flags are false, so the SDK can be started again.
void ApplovinMaxSdk::InitializeSdk() {
    State& s = S();
    s.calls.Add("InitializeSdk");
    if (s.initialized || s.initializing) {
        Log("already initialized; the call is ignored");
        return;
    }
    s.initializing = true;
    Log("initializing");
    // The delay is read now, but initFails is read when the answer arrives, so the script can
    // still change the result while the start is pending.
    Later(s.script.initDelaySeconds, [] {
        State& now = S();
        now.initializing = false;
        SdkConfiguration configuration;
        configuration.isSuccessfullyInitialized = !now.script.initFails;
        // The SDK reports its start either way; ads load only after a successful one.
        now.initialized = configuration.isSuccessfullyInitialized;
        // Raised after the flags are set, so a listener may begin loading ads at once.
        OnSdkInitializedEvent.Raise(configuration);
    });
}

bool ApplovinMaxSdk::IsInitialized() {
    return S().initialized;
}

// False while the unit is still loading, and false again as soon as a show has taken the ad.
bool ApplovinMaxSdk::IsInterstitialReady(const std::string& adUnit) {
    return S().readyInterstitials.count(adUnit) > 0;
}

void ApplovinMaxSdk::LoadInterstitial(const std::string& adUnit) {
    S().calls.Add("LoadInterstitial " + adUnit);
    Load(Format::Interstitial, adUnit);
}

void ApplovinMaxSdk::ShowInterstitial(const std::string& adUnit) {
    S().calls.Add("ShowInterstitial " + adUnit);
    Show(Format::Interstitial, adUnit);
}

bool ApplovinMaxSdk::IsRewardedAdReady(const std::string& adUnit) {
    return S().readyRewarded.count(adUnit) > 0;
}

void ApplovinMaxSdk::LoadRewardedAd(const std::string& adUnit) {
    S().calls.Add("LoadRewardedAd " + adUnit);
    Load(Format::Rewarded, adUnit);
}

void ApplovinMaxSdk::ShowRewardedAd(const std::string& adUnit) {
    S().calls.Add("ShowRewardedAd " + adUnit);
    Show(Format::Rewarded, adUnit);
}

// The position is kept only in the recorded call; creating the same unit again changes nothing in
// the banner sets.
void ApplovinMaxSdk::CreateBanner(const std::string& adUnit, BannerPosition position) {
    S().calls.Add("CreateBanner " + adUnit + (position == BannerPosition::BottomCenter ? " bottom" : " top"));
    S().banners.insert(adUnit);
}

void ApplovinMaxSdk::SetBannerBackgroundColor(const std::string& adUnit, float r, float g, float b, float a) {
    // std::to_string writes six decimals, so a component of 0.5 is recorded as 0.500000; tests
    // comparing the text need that form.
    S().calls.Add("SetBannerBackgroundColor " + adUnit + " " + std::to_string(r) + " " + std::to_string(g) +
                  " " + std::to_string(b) + " " + std::to_string(a));
}

void ApplovinMaxSdk::ShowBanner(const std::string& adUnit) {
    S().calls.Add("ShowBanner " + adUnit);
    if (S().banners.count(adUnit))
        S().shownBanners.insert(adUnit);
    else
        Log("no banner created for " + adUnit);
}

void ApplovinMaxSdk::HideBanner(const std::string& adUnit) {
    S().calls.Add("HideBanner " + adUnit);
    S().shownBanners.erase(adUnit);
}

// Removes the unit from both sets, so a destroyed banner does not still count as showing and must
// be created again before ShowBanner works.
void ApplovinMaxSdk::DestroyBanner(const std::string& adUnit) {
    S().calls.Add("DestroyBanner " + adUnit);
    S().shownBanners.erase(adUnit);
    S().banners.erase(adUnit);
}

bool ApplovinMaxSdk::IsBannerShowing(const std::string& adUnit) {
    return S().shownBanners.count(adUnit) > 0;
}

// Gives direct access for changing timings and queueing outcomes. Reset assigns over the same
// state object, so a kept reference stays valid but then sees the default script.
AdsScript& ApplovinMaxSdk::Script() {
    return S().script;
}

const RecentCalls<std::string>& ApplovinMaxSdk::Calls() {
    return S().calls;
}

// Null until a show has needed the overlay, and again after Reset, which forgets it.
AdOverlay* ApplovinMaxSdk::Overlay() {
    return S().overlay.get();
}

void ApplovinMaxSdk::Reset() {
    State& s = S();
    const unsigned next = s.run + 1;
    // Finished while the old run and its listeners are still in place, so the open ad's hidden
    // event is delivered. Loads those listeners request in reply carry the old run number, so
    // their answers are dropped.
    if (auto* overlay = s.overlay.get()) overlay->Finish();
    s = State();
    // The fresh state starts at run 0, so the number saved above must be put back; otherwise
    // answers from an earlier run could match again.
    s.run = next;
    OnSdkInitializedEvent.Clear();
    OnInterstitialLoadedEvent.Clear();
    OnInterstitialLoadFailedEvent.Clear();
    OnInterstitialDisplayFailedEvent.Clear();
    OnInterstitialHiddenEvent.Clear();
    OnRewardedAdLoadedEvent.Clear();
    OnRewardedAdLoadFailedEvent.Clear();
    OnRewardedAdDisplayFailedEvent.Clear();
    OnRewardedAdHiddenEvent.Clear();
    OnRewardedAdReceivedRewardEvent.Clear();
}

}  // namespace sdk
