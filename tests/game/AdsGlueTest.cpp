/*
 * Runs the started game against a local configuration host and a scripted ad SDK, to check when
 * interstitials show and what rewarded videos pay. A test hands its metadata to GameAdsConfig;
 * Start serves the result, seeds the save, steps the loop until the library reports completion and
 * gives the first ads time to load. Checkouts and video requests then go through the game's own
 * objects, and the outcome is read from the ads manager, the SDK overlay, the log and the save.
 * The deployment settings are static, so TearDown has to put the environment's own back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

#include "../ads/AdsConfig.h"
#include "../support/LocalHttpServer.h"
#include "../support/ServicesEnvironment.h"
#include "GameFixture.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdsScript.h"
#include "sdk/ads/UnityAdsSdk.h"
#include "services/OrvaneSettings.h"
#include "services/ads/OrvaneAdsManager.h"

using engine::LogLevel;

namespace {

// The first network serves both kinds of ad; the game's checkouts per interstitial come from the metadata.
nlohmann::json GameAdsConfig(std::vector<std::pair<std::string, std::string>> meta) {
    meta.emplace_back("interstitial_first_boot", "0");
    return AdsConfig({{1, 2, "unity_ads", "interstitial", "1"}, {1, 3, "unity_ads", "video", "1"}}, meta);
}

}  // namespace

// The game over a configuration host of its own (the test environment gives the ad networks their ids).
class AdsGlueTest : public GameTest {
protected:
    // The server comes first because the template needs its base address. With "game" as the
    // application key the template leads to /game/config.json, the path that Start serves.
    // Resetting the flag matters because some tests call SetUp again for each case.
    void SetUp() override {
        GameTest::SetUp();
        completed = false;
        server = std::make_unique<LocalHttpServer>();
        orvane::DeploymentSettings settings = ServicesEnvironment::Deployment();
        settings.configUrlTemplate = server->base() + "/{0}/config.json";
        settings.applicationKey = "game";
        orvane::OrvaneSettings::SetDeployment(settings);
    }
    void TearDown() override {
        // Downloads of the run end before the server goes.
        for (int i = 0; i < 2000 && engine::Web::Pending() > 0; ++i) {
            // At most 2000 rounds of about a millisecond each, so a download that never ends
            // delays the teardown instead of hanging it.
            loop->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        GameTest::TearDown();
        // The settings go back before the server is destroyed, so they never name a host that is
        // gone.
        orvane::OrvaneSettings::SetDeployment(ServicesEnvironment::Deployment());
        server.reset();
    }

    // A started game with the stored checkouts, over the given configuration; runs until the library has
    // completed and the first ads have loaded.
    void Start(int checkouts, const nlohmann::json& config) {
        // Configuration, save and completion handler must all be in place before Build starts the
        // game; a handler added later could miss the event.
        server->Set("/game/config.json", {200, config.dump()});
        SeedSave([&](engine::Database& db) {
            db.SetValue<int>("PlayerData", "Player", "Checkouts", checkouts);
            db.SetValue<int>("PlayerData", "Player", "GameRuns", 1);
        });
        orvane::Orvane::OnInitializationCompleted.Add([this](bool) { completed = true; });
        Build(true);
        // The deadline is wall-clock time because the download takes real time, however fast the
        // loop's own clock is stepped.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!completed && std::chrono::steady_clock::now() < until) {
            loop->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(completed);
        // Four seconds of game time for the first loads.
        Frames(40, 0.1f);
    }

    // A checkout reported by the counter, and the quarter second after it.
    void Checkout() {
        // The five frames make half a second, enough to pass the delay between a checkout and its
        // ad request.
        game->OnCheckoutCompleted(0.0f, {});
        Frames(5, 0.1f);
    }

    std::unique_ptr<LocalHttpServer> server;
    bool completed = false;
};

// The first multiple of N above the stored checkouts; N of 0 or below shows none.
TEST_F(AdsGlueTest, TheNextThresholdIsTheFirstMultipleAboveTheStoredCheckouts) {
    struct Case {
        int every, checkouts, next;
    };
    // A stored count that is itself a multiple is skipped: 6 with a step of 3 gives 9. INT_MAX
    // stands for a threshold that is not reached.
    for (const Case& c :
         {Case{2, 5, 6}, Case{3, 6, 9}, Case{4, 0, 4}, Case{0, 4, INT_MAX}, Case{-2, 4, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.every) + " per interstitial, " + std::to_string(c.checkouts) +
                     " stored");
        // Each case needs a fresh game, so the fixture is taken down and set up by hand; the first
        // SetUp and the last TearDown are the framework's.
        TearDown();
        SetUp();
        Start(c.checkouts, GameAdsConfig({{"checkouts_for_interstitial", std::to_string(c.every)}}));
        // The configured number is kept as it came, even -2; only the threshold derived from it
        // changes.
        EXPECT_EQ(ads->interstitalEveryCheckouts, c.every);
        EXPECT_EQ(ads->nextChecks, c.next);
    }
}

TEST_F(AdsGlueTest, AnInterstitialShowsEveryConfiguredNumberOfCheckouts) {
    // The capture must exist before Start, because the threshold is logged while the game starts.
    engine::LogCapture log;
    Start(5, GameAdsConfig({{"checkouts_for_interstitial", "2"}, {"interstitial_delay", "0"}}));
    EXPECT_TRUE(log.Contains("SetNextChecks nextChecks: 6"));
    Checkout();
    sdk::AdOverlay* overlay = sdk::UnityAdsSdk::Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsOpen()) << "the sixth checkout shows an interstitial";
    // Showing the ad moves the threshold on from 6 to 8.
    EXPECT_EQ(ads->nextChecks, 8);
    Frames(120, 0.1f);
    EXPECT_FALSE(overlay->IsOpen()) << "headless, the ad ends after its time";
    log.Clear();
    // The seventh checkout is below 8, so the request fails and the SDK still counts a single
    // show.
    Checkout();
    EXPECT_EQ(log.Count(LogLevel::Info, "TryShowInterstitial fail"), 1);
    EXPECT_EQ(Count(sdk::UnityAdsSdk::Calls(), "Show Interstitial_Android"), 1);
    Checkout();
    EXPECT_TRUE(overlay->IsOpen()) << "the eighth checkout shows the next one";
    EXPECT_EQ(ads->nextChecks, 10);
}

TEST_F(AdsGlueTest, ADeclinedInterstitialIsTriedAgainAtTheNextCheckout) {
    // Queued before Start, since the first load already happens in there and takes this outcome.
    sdk::UnityAdsSdk::Script().QueueLoad("Interstitial_Android", sdk::AdsScript::Load::Failed);
    engine::LogCapture log;
    Start(5, GameAdsConfig({{"checkouts_for_interstitial", "2"}}));
    log.Clear();
    Checkout();
    // The one checkout logs both lines: the threshold was reached, but no ad could be shown. The
    // threshold stays at 6, so the seventh checkout qualifies as well.
    EXPECT_EQ(log.Count(LogLevel::Info, "TryShowInterstitial success"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "TryShowInterstitial fail"), 1);
    EXPECT_EQ(ads->nextChecks, 6);
    // The refused show asked for a load, which now succeeds.
    Frames(20, 0.1f);
    Checkout();
    EXPECT_TRUE(sdk::UnityAdsSdk::Overlay()->IsOpen());
    // The threshold is worked out from the count at the show: above 7, the next multiple of 2 is
    // 8.
    EXPECT_EQ(ads->nextChecks, 8);
}

TEST_F(AdsGlueTest, ABankOfferVideoPaysItsDollarsOnceAndASecondRequestWaits) {
    Start(0, GameAdsConfig({}));
    const float dollars = saver->GetDollars();
    const int premium = saver->GetPremium();
    // The bank's dollar offer asks for its amount of dollars.
    ads->ShowReawardedVideo(RewardedType::ADDITIONAL_DOLLARS_10, 10);
    ASSERT_TRUE(ads->RewardedVideoRunning());
    // It asks for a different currency, so a mix-up of the two requests would show in the premium
    // balance. The request is dropped, not queued: premium is unchanged at the end.
    ads->ShowReawardedVideo(RewardedType::ADDITIONAL_PREMIUM_10, 10);
    EXPECT_EQ(ads->rewardedType, RewardedType::ADDITIONAL_DOLLARS_10)
        << "the running request keeps its reward";
    Frames(200, 0.1f);
    EXPECT_FALSE(ads->RewardedVideoRunning());
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars + 10);
    EXPECT_FLOAT_EQ(counters->dollars(), dollars + 10);
    EXPECT_EQ(saver->GetPremium(), premium);
}

TEST_F(AdsGlueTest, AVideoThatEndsEarlyOrCannotShowPaysNothing) {
    struct Case {
        const char* name;
        sdk::AdsScript::Show outcome;
    };
    for (const Case& c : {Case{"closed early", sdk::AdsScript::Show::ClosedEarly},
                          Case{"failing to play", sdk::AdsScript::Show::DisplayFailed}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start(0, GameAdsConfig({}));
        std::vector<RewardedType> failures;
        AdvertisingManager::OnRewardedFailure.Add([&](RewardedType type) { failures.push_back(type); });
        const float dollars = saver->GetDollars();
        // The scripted outcome is for one show only, which lets the second request below play to
        // its end and pay.
        sdk::UnityAdsSdk::Script().QueueShow("Rewarded_Android", c.outcome);
        ads->ShowReawardedVideo(RewardedType::ADDITIONAL_DOLLARS_10, 10);
        Frames(200, 0.1f);
        EXPECT_FLOAT_EQ(saver->GetDollars(), dollars);
        // Comparing the whole list also proves that the failure is raised just once.
        EXPECT_EQ(failures, std::vector<RewardedType>{RewardedType::ADDITIONAL_DOLLARS_10});
        // Nothing pending is left behind: the next request runs.
        ads->ShowReawardedVideo(RewardedType::ADDITIONAL_DOLLARS_10, 10);
        Frames(200, 0.1f);
        EXPECT_FLOAT_EQ(saver->GetDollars(), dollars + 10);
    }
}
