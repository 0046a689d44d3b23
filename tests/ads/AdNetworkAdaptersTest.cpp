/*
 * Drives the two ad network adapters against scripted SDKs. A test usually takes a started adapter
 * from its fixture, queues load or show outcomes in the SDK's script, moves time on with Run, and
 * then compares the callbacks, the log and the list of SDK calls. An outcome has to be queued
 * before the load or show that uses it up.
 */
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "sdk/ads/ApplovinMaxSdk.h"
#include "sdk/ads/UnityAdsSdk.h"
#include "services/ads/networks/AdsNetworkUnity.h"
#include "services/ads/networks/applovin/AdsNetworkApplovinMaxSdk.h"

using namespace orvane;
using engine::LogLevel;
using sdk::AdsScript;

namespace {

// The two ids differ so that the script and the call list can tell the ad units apart.
constexpr const char* kMaxInterstitial = "0123456789abcdef";
constexpr const char* kMaxRewarded = "fedcba9876543210";

class UnityAdapterTest : public AdsLoopTest {
protected:
    // A started adapter with both placements loaded.
    std::unique_ptr<AdsNetworkUnity> Started() {
        // The game id has to be in place before Initialize, which gives up without one.
        AdsNetworkUnity::SetGameId("1234567");
        auto adapter = std::make_unique<AdsNetworkUnity>();
        adapter->Initialize();
        // Two seconds cover the SDK's start and the first loads, so a test begins with its ads
        // ready unless it queued a failure.
        Run(2);
        return adapter;
    }
};

class MaxAdapterTest : public AdsLoopTest {
protected:
    // A started adapter with both ad units loaded, unless the test queued a load failure or marked
    // the user as age restricted beforehand.
    std::unique_ptr<AdsNetworkApplovinMaxSdk> Started() {
        AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Interstitial, kMaxInterstitial);
        AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Rewarded, kMaxRewarded);
        auto adapter = std::make_unique<AdsNetworkApplovinMaxSdk>();
        adapter->Initialize();
        Run(2);
        return adapter;
    }
};

}  // namespace

// How each show of the first network ends, and that a shown placement is not ready until its reload.
TEST_F(UnityAdapterTest, ShowsEndInTheCallbackTheirEndCalls) {
    struct Case {
        const char* name;
        bool rewarded;
        AdsScript::Show outcome;
        const char* expected;
        // Text the log must contain after the show. It tells apart endings that share a callback,
        // such as a skipped rewarded video and one that failed to play.
        const char* endLine;
    };
    const Case cases[] = {
        {"interstitial watched", false, AdsScript::Show::Watched, "completed", "state: COMPLETED"},
        {"interstitial skipped still counts as shown", false, AdsScript::Show::ClosedEarly, "completed",
         "state: SKIPPED"},
        {"rewarded watched", true, AdsScript::Show::Watched, "completed", "state: COMPLETED"},
        {"rewarded skipped earns nothing", true, AdsScript::Show::ClosedEarly, "failed", "state: SKIPPED"},
        {"rewarded failing to play", true, AdsScript::Show::DisplayFailed, "failed",
         "Unity Ad Failed to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto adapter = Started();
        const std::string placement = c.rewarded ? "Rewarded_Android" : "Interstitial_Android";
        ASSERT_TRUE(c.rewarded ? adapter->HasRewardedVideo() : adapter->HasInterstitial());
        sdk::UnityAdsSdk::Script().QueueShow(placement, c.outcome);
        CallbackLog callbacks;
        // Capturing begins after the adapter's start, so a line logged while loading cannot
        // satisfy the check below.
        engine::LogCapture log;
        const bool accepted = c.rewarded
                                  ? adapter->ShowRewardedVideo(callbacks.Completed(), callbacks.Failed())
                                  : adapter->ShowInterstitial(callbacks.Completed(), callbacks.Failed());
        EXPECT_TRUE(accepted);
        // Checked before any time passes: accepting the show is enough to make the placement
        // unready.
        EXPECT_FALSE(c.rewarded ? adapter->HasRewardedVideo() : adapter->HasInterstitial());
        // Long enough for the ad to end and for the reload that follows it.
        Run(20);
        // Comparing the whole list also catches a second callback, not just one of the wrong kind.
        EXPECT_EQ(callbacks.calls, std::vector<std::string>{c.expected});
        EXPECT_TRUE(log.Contains(c.endLine));
        // The placement was loaded again after the show.
        EXPECT_TRUE(c.rewarded ? adapter->HasRewardedVideo() : adapter->HasInterstitial());
    }
}

// Plays an interstitial by hand through its overlay. The close control is absent at 1.5 s and
// present at 5.5 s, so the skip time lies between the two, and closing early still counts as
// completed.
TEST_F(UnityAdapterTest, ThePlayerClosesAnInterstitialOnceItsSkipTimeHasPassed) {
    auto adapter = Started();
    CallbackLog callbacks;
    ASSERT_TRUE(adapter->ShowInterstitial(callbacks.Completed(), callbacks.Failed()));
    sdk::AdOverlay* overlay = sdk::UnityAdsSdk::Overlay();
    ASSERT_NE(overlay, nullptr);
    Run(1.5f);
    EXPECT_TRUE(overlay->IsOpen());
    EXPECT_FALSE(overlay->closeButton()->gameObject()->activeSelf())
        << "no close control before the skip time";
    EXPECT_EQ(overlay->countdownText()->text(), "9");
    // A second show while this one is on screen is turned down without a reload.
    const size_t calls = sdk::UnityAdsSdk::Calls().size();
    engine::LogCapture log;
    EXPECT_FALSE(adapter->ShowRewardedVideo(callbacks.Completed(), callbacks.Failed()));
    EXPECT_TRUE(log.Contains("Already showing ad, skipping"));
    // An equal count means the refused show left no new entry in the SDK's call list.
    EXPECT_EQ(sdk::UnityAdsSdk::Calls().size(), calls);
    Run(4);
    ASSERT_TRUE(overlay->closeButton()->gameObject()->activeSelf());
    overlay->closeButton()->Press();
    EXPECT_FALSE(overlay->IsOpen());
    Run(0.5f);
    // The refused rewarded show was given the same callbacks, so a single entry also proves that
    // it called neither.
    EXPECT_EQ(callbacks.calls, std::vector<std::string>{"completed"});
    EXPECT_TRUE(log.Contains("state: SKIPPED"));
}

TEST_F(UnityAdapterTest, ALoadFailureAtStartWaitsForTheNextShowRequest) {
    // Queued before Started, because the first load is made while the adapter starts.
    sdk::UnityAdsSdk::Script().QueueLoad("Interstitial_Android", AdsScript::Load::Failed);
    auto adapter = Started();
    Run(10);
    EXPECT_FALSE(adapter->HasInterstitial()) << "no retry of its own";
    // Still the single load from the start after about 12 s, so the failure scheduled nothing.
    EXPECT_EQ(CountOf(sdk::UnityAdsSdk::Calls().items(), "Load Interstitial_Android"), 1);
    engine::LogCapture log;
    CallbackLog callbacks;
    // The refused request is what asks for the new load, and two seconds later the ad is ready.
    EXPECT_FALSE(adapter->ShowInterstitial(callbacks.Completed(), callbacks.Failed()));
    EXPECT_TRUE(log.Contains("Interstitial is not loaded"));
    Run(2);
    EXPECT_TRUE(adapter->HasInterstitial());
    EXPECT_TRUE(callbacks.calls.empty()) << "a refused show calls neither callback";
}

TEST_F(UnityAdapterTest, WithoutAGameIdTheSdkIsNeverStarted) {
    engine::LogCapture log;
    // Built by hand, because Started would set a game id.
    AdsNetworkUnity adapter;
    adapter.Initialize();
    Run(2);
    EXPECT_TRUE(log.Contains("GameId is empty. Stopping initialization of unity ads"));
    EXPECT_EQ(CountOf(sdk::UnityAdsSdk::Calls().items(), "Initialize "), 0);
    EXPECT_FALSE(sdk::UnityAdsSdk::IsInitialized());
    CallbackLog callbacks;
    EXPECT_FALSE(adapter.ShowRewardedVideo(callbacks.Completed(), callbacks.Failed()));
    EXPECT_TRUE(log.Contains("Rewarded is not loaded"));
    // The refused show asks for this load even though the SDK was not started; a count of one
    // means the start itself asked for none.
    EXPECT_EQ(CountOf(sdk::UnityAdsSdk::Calls().items(), "Load Rewarded_Android"), 1);
}

// The second network's one callback pair: the reward before the hidden event, display failures, closes.
TEST_F(MaxAdapterTest, ShowsEndInTheCallbackTheirEventsCall) {
    struct Case {
        const char* name;
        bool rewarded;
        AdsScript::Show outcome;
        const char* expected;
    };
    const Case cases[] = {
        {"rewarded watched to the reward", true, AdsScript::Show::Watched, "completed"},
        {"rewarded closed before the reward", true, AdsScript::Show::ClosedEarly, "failed"},
        {"rewarded failing to display", true, AdsScript::Show::DisplayFailed, "failed"},
        {"interstitial closed normally", false, AdsScript::Show::Watched, "completed"},
        {"interstitial failing to display", false, AdsScript::Show::DisplayFailed, "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto adapter = Started();
        ASSERT_TRUE(c.rewarded ? adapter->HasRewardedVideo() : adapter->HasInterstitial());
        // This SDK's script is keyed by ad unit id, where the other network's is keyed by
        // placement name.
        sdk::ApplovinMaxSdk::Script().QueueShow(c.rewarded ? kMaxRewarded : kMaxInterstitial, c.outcome);
        CallbackLog callbacks;
        const bool accepted = c.rewarded
                                  ? adapter->ShowRewardedVideo(callbacks.Completed(), callbacks.Failed())
                                  : adapter->ShowInterstitial(callbacks.Completed(), callbacks.Failed());
        EXPECT_TRUE(accepted);
        Run(20);
        // One entry only: after a reward, the hidden event must not add a failure to the
        // completion.
        EXPECT_EQ(callbacks.calls, std::vector<std::string>{c.expected});
        // Checked for display failures too, so an ad that never appeared is also replaced by a
        // fresh one.
        EXPECT_TRUE(c.rewarded ? adapter->HasRewardedVideo() : adapter->HasInterstitial()) << "reloaded";
    }
}

TEST_F(MaxAdapterTest, AnAgeRestrictedUserNeverStartsTheSdk) {
    // Set before Started, since the adapter looks at it while initializing.
    Orvane::SetIsAgeRestrictedUser(true);
    int started = 0;
    AdsNetworkApplovinMaxSdk::OnFinishedSdkInitialization.Add([&] { ++started; });
    engine::LogCapture log;
    auto adapter = Started();
    EXPECT_TRUE(log.Contains("MaxSdk Is Age Restricted User so ignore initialize"));
    EXPECT_EQ(CountOf(sdk::ApplovinMaxSdk::Calls().items(), "InitializeSdk"), 0);
    // Code waiting for the end of the SDK's start hears nothing for such a user.
    EXPECT_EQ(started, 0);
    CallbackLog callbacks;
    EXPECT_FALSE(adapter->ShowInterstitial(callbacks.Completed(), callbacks.Failed()));
    EXPECT_TRUE(log.Contains("MaxSdk Interstitial is not ready"));
    EXPECT_EQ(
        CountOf(sdk::ApplovinMaxSdk::Calls().items(), std::string("LoadInterstitial ") + kMaxInterstitial),
        1);
    EXPECT_TRUE(callbacks.calls.empty());
}

TEST_F(MaxAdapterTest, LoadFailuresReloadAfterAGrowingPause) {
    struct Case {
        int failures;
        float delay;
    };
    // The pause doubles with each failure in a row, from 1 s to 32 s at the sixth; the seventh
    // would be 64 s and is held at 60. The case of 1000 checks that a very long run of failures
    // stays at that limit.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{6, 32}, Case{7, 60}, Case{1000, 60}}) {
        SCOPED_TRACE(c.failures);
        EXPECT_FLOAT_EQ(AdsNetworkApplovinMaxSdk::RetryDelay(c.failures), c.delay);
    }
    // Queued ahead of the start, so the first three loads fail and the fourth is the first to
    // succeed.
    for (int i = 0; i < 3; ++i)
        sdk::ApplovinMaxSdk::Script().QueueLoad(kMaxInterstitial, AdsScript::Load::Failed);
    auto adapter = Started();  // 0.5 s start, 1 s load: the first failure at about 1.6 s
    const std::string load = std::string("LoadInterstitial ") + kMaxInterstitial;
    auto loads = [&] { return CountOf(sdk::ApplovinMaxSdk::Calls().items(), load); };
    EXPECT_EQ(loads(), 1) << "no reload at once after the failure";
    Run(1);  // 3 s: the 1 s pause has passed
    EXPECT_EQ(loads(), 2);
    Run(1);  // the second failure, about 4 s: the next pause is 2 s
    EXPECT_EQ(loads(), 2);
    // The second load fails at about 3.7 s, so the third starts at about 5.7 s, inside this step,
    // which ends at 6.5 s.
    Run(2.5f);
    EXPECT_EQ(loads(), 3);
    // The third load fails at about 6.7 s and the pause is now 4 s, so the fourth starts near 10.7
    // s and is ready about a second later, well before 16.5 s.
    Run(10);
    EXPECT_EQ(loads(), 4);
    EXPECT_TRUE(adapter->HasInterstitial()) << "the fourth load succeeds and resets the pause";
}

TEST_F(MaxAdapterTest, BannersAreCreatedAtTheBottomAndGoWhenHidden) {
    auto adapter = Started();
    adapter->ShowBanner();
    // Started sets ids for interstitials and rewarded videos only, so this banner id does not come
    // from the fixture's setup.
    EXPECT_TRUE(sdk::ApplovinMaxSdk::IsBannerShowing("_banner_unit_"));
    EXPECT_EQ(CountOf(sdk::ApplovinMaxSdk::Calls().items(), "CreateBanner _banner_unit_ bottom"), 1);
    adapter->HideBanner();
    EXPECT_FALSE(sdk::ApplovinMaxSdk::IsBannerShowing("_banner_unit_"));
    // Hiding goes as far as destroying the banner, rather than only taking it off the screen.
    EXPECT_EQ(CountOf(sdk::ApplovinMaxSdk::Calls().items(), "DestroyBanner _banner_unit_"), 1);
}
