#include <string>
#include <typeinfo>
#include <vector>

#include "../services/ServicesFixture.h"
#include "AdsConfig.h"
#include "AdsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OrvaneAdsManager.h"
#include "services/ads/networks/AdsNetworkUnity.h"
#include "services/ads/networks/applovin/AdsNetworkApplovinMaxSdk.h"
#include "services/utils/RandomSource.h"

using namespace orvane;
using engine::LogLevel;

namespace {

constexpr const char* kLocation = "gameover";

// Both networks for both types; the force behaviour keeps to the lighter first network until it fails.
std::vector<NetworkEntry> BothNetworks() {
    return {{1, 2, "unity_ads", "interstitial", "3"},
            {2, 2, "applovin_maxsdk", "interstitial", "5"},
            {1, 3, "unity_ads", "video", "3"},
            {2, 3, "applovin_maxsdk", "video", "5"}};
}

class AdsFrontTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        sdk::ResetStandIns();
    }
    void TearDown() override {
        sdk::ResetStandIns();
        ServicesTest::TearDown();
    }

    // The game's registrations and deployment, then the library over the given document (none: the host
    // answers with an error and there is no backup).
    void Start(std::optional<nlohmann::json> document, bool withGameId = true) {
        if (withGameId) AdsNetworkUnity::SetGameId("1234567");
        AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Interstitial, "0123456789abcdef");
        AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Rewarded, "fedcba9876543210");
        OrvaneAdsManager::SetIdForAd<AdsNetworkUnity>("unity_ads");
        OrvaneAdsManager::SetIdForAd<AdsNetworkApplovinMaxSdk>("applovin_maxsdk");
        if (document)
            Publish(document->dump());
        else
            server->Set("/app/config.json", {500, "down"});
        ASSERT_TRUE(StartAndComplete());
    }
    // Game time moves on by about the given seconds, in coarse frames.
    void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) loop->Step(0.25f);
    }
    // Moves on to the given game time.
    void AdvanceTo(float time) { Advance(time - engine::Time::time()); }
};

}  // namespace

TEST_F(AdsFrontTest, InterstitialsWaitForTheFirstBootTimeThenForTheDelayAfterEachShow) {
    Start(AdsConfig(BothNetworks(), {{"show_type", "3"}}));
    ASSERT_TRUE(OrvaneAdsManager::Initialized());
    AdvanceTo(29.5f);
    CallbackLog callbacks;
    engine::LogCapture log;
    EXPECT_FALSE(OrvaneAdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed(), kLocation));
    EXPECT_EQ(callbacks.calls, std::vector<std::string>{"failed"});
    EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial gameover is not ready! 30."), 1) << "about 30 s left";
    EXPECT_NEAR(OrvaneAdsManager::GetInterstitialTimeLeftToShow(kLocation), 30.25f, 0.5f);

    AdvanceTo(61);
    callbacks.calls.clear();
    ASSERT_TRUE(OrvaneAdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed(), kLocation));
    const float shownAt = engine::Time::time();
    Advance(12);
    EXPECT_EQ(callbacks.calls, std::vector<std::string>{"completed"});
    // The delay runs from the accepted show, not from the ad's end.
    EXPECT_FALSE(OrvaneAdsManager::CanShowInterstitial(kLocation));
    EXPECT_NEAR(OrvaneAdsManager::GetInterstitialTimeLeftToShow(kLocation),
                60 - (engine::Time::time() - shownAt), 0.01f);
    AdvanceTo(shownAt + 60.5f);
    EXPECT_TRUE(OrvaneAdsManager::CanShowInterstitial(kLocation));
    // Another location has its own timer, still in its first wait only until the first boot time.
    EXPECT_TRUE(OrvaneAdsManager::CanShowInterstitial("shop"));
}

// Pacing keys: the location's own delay over the common one, a negative delay closing the location.
TEST_F(AdsFrontTest, PacingFollowsTheMetadata) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> meta;
        float firstShowAt;  // when the first request is made
        bool firstShown;
        float againAfter;  // seconds after the first request when the location is tested again
        bool allowedAgain;
    };
    const Case cases[] = {
        {"first boot 0 lets the first request through at once",
         {{"interstitial_first_boot", "0"}},
         3,
         true,
         1,
         false},
        {"a common delay of 0 lets every request through",
         {{"interstitial_delay", "0"}},
         61,
         true,
         0.25f,
         true},
        {"the location's own delay wins",
         {{"interstitial_gameover_delay", "5"}, {"interstitial_delay", "100"}},
         61,
         true,
         6,
         true},
        {"a negative delay closes the location",
         {{"interstitial_gameover_delay", "-1"}},
         100,
         false,
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        sdk::ResetStandIns();
        auto meta = c.meta;
        meta.emplace_back("show_type", "3");
        Start(AdsConfig(BothNetworks(), meta));
        AdvanceTo(c.firstShowAt);
        CallbackLog callbacks;
        engine::LogCapture log;
        EXPECT_EQ(OrvaneAdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed(), kLocation),
                  c.firstShown);
        if (!c.firstShown) {
            EXPECT_EQ(callbacks.calls, std::vector<std::string>{"failed"});
            EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial gameover is not ready! -"), 1);
        }
        Advance(c.againAfter);
        EXPECT_EQ(OrvaneAdsManager::CanShowInterstitial(kLocation), c.allowedAgain);
    }
}

TEST_F(AdsFrontTest, TenTriesThenOneFailure) {
    struct Case {
        const char* name;
        std::vector<NetworkEntry> networks;
        bool rewarded;
        const char* errorLine;
    };
    const Case cases[] = {
        {"an interstitial network without an adapter",
         {{7, 2, "nope", "interstitial", "1"}},
         false,
         "Cant show nope"},
        {"a rewarded network without an adapter",
         {{7, 3, "nope", "video", "1"}},
         true,
         "Cant show nope, implementation found: False"},
        {"a rewarded adapter with nothing loaded",
         {{1, 3, "unity_ads", "video", "1"}},
         true,
         "Cant show unity_ads, implementation found: True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        sdk::ResetStandIns();
        Start(AdsConfig(c.networks, {{"interstitial_first_boot", "0"}}), /*withGameId=*/false);
        CallbackLog callbacks;
        engine::LogCapture log;
        const bool shown =
            c.rewarded
                ? OrvaneAdsManager::ShowRewardedVideo(callbacks.Completed(), callbacks.Failed())
                : OrvaneAdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed(), kLocation);
        EXPECT_FALSE(shown);
        EXPECT_EQ(log.Count(LogLevel::Error, c.errorLine), 10);
        EXPECT_EQ(callbacks.calls, std::vector<std::string>{"failed"});
    }
}

TEST_F(AdsFrontTest, AnAdTypeMissingFromTheConfigurationFailsAtOnce) {
    Start(AdsConfig({{1, 2, "unity_ads", "interstitial", "1"}}, {{"interstitial_first_boot", "0"}}));
    CallbackLog callbacks;
    engine::LogCapture log;
    EXPECT_FALSE(OrvaneAdsManager::ShowRewardedVideo(callbacks.Completed(), callbacks.Failed()));
    EXPECT_EQ(log.Count(LogLevel::Error, "video is not enabled for this application!"), 1);
    EXPECT_EQ(callbacks.calls, std::vector<std::string>{"failed"});
    EXPECT_FALSE(OrvaneAdsManager::HasRewardedVideo());
}

TEST_F(AdsFrontTest, ANameRegisteredTwiceKeepsItsFirstClass) {
    engine::LogCapture log;
    OrvaneAdsManager::SetIdForAd<AdsNetworkUnity>("unity_ads");
    Start(AdsConfig(BothNetworks(), {}));
    OrvaneAdsManager::SetIdForAd<AdsNetworkApplovinMaxSdk>("unity_ads");
    EXPECT_GE(log.Count(LogLevel::Error, "unity_ads is already set!"), 1);
    IHasInterstitial* adapter = OrvaneAdsManager::GetInterstitialNetworkByName("unity_ads");
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(typeid(*adapter), typeid(AdsNetworkUnity));
    // Unregistered names are looked up by full class name.
    IHasRewardedVideo* byClass =
        OrvaneAdsManager::GetRewardedNetworkByName("orvane.Ads.Networks.Applovin.AdsNetworkApplovinMaxSdk");
    ASSERT_NE(byClass, nullptr);
    EXPECT_EQ(typeid(*byClass), typeid(AdsNetworkApplovinMaxSdk));
    EXPECT_EQ(OrvaneAdsManager::GetInterstitialNetworkByName("AdsNetworkUnity"), nullptr);
}

TEST_F(AdsFrontTest, WithoutAParsedConfigurationRequestsGoToTheBaseManager) {
    Start(std::nullopt);
    ASSERT_EQ(completions, std::vector<bool>{false});
    EXPECT_FALSE(OrvaneAdsManager::Initialized());
    EXPECT_TRUE(AdsManager::Initialized());
    AdvanceTo(61);
    CallbackLog callbacks;
    engine::LogCapture log;
    // Paced under "gameover" with the built-in times, whatever the location asked.
    ASSERT_TRUE(OrvaneAdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed(), "level_end"));
    EXPECT_TRUE(log.Contains("OrvaneAdsManager is not initialized!"));
    EXPECT_EQ(OrvaneAdsManager::NextInterstitialsTimesMap().count("gameover"), 1u);
    EXPECT_EQ(OrvaneAdsManager::NextInterstitialsTimesMap().count("level_end"), 0u);
    Advance(12);
    EXPECT_EQ(callbacks.calls, std::vector<std::string>{"completed"});
    // Rewarded videos are not paced.
    callbacks.calls.clear();
    ASSERT_TRUE(OrvaneAdsManager::ShowRewardedVideo(callbacks.Completed(), callbacks.Failed()));
    EXPECT_TRUE(log.Contains("OrvaneManager is not initialized!"));
    Advance(20);
    EXPECT_EQ(callbacks.calls, std::vector<std::string>{"completed"});
}

// Before the library has handled its configuration the base manager is not started: every request fails,
// once, and banners do nothing.
TEST_F(AdsFrontTest, BeforeTheLibraryCompletesEveryRequestFailsOnce) {
    CallbackLog callbacks;
    engine::LogCapture log;
    EXPECT_FALSE(OrvaneAdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed(), kLocation));
    EXPECT_FALSE(OrvaneAdsManager::ShowRewardedVideo(callbacks.Completed(), callbacks.Failed()));
    EXPECT_EQ(callbacks.calls, (std::vector<std::string>{"failed", "failed"}));
    EXPECT_FALSE(OrvaneAdsManager::HasInterstitial(kLocation));
    EXPECT_FALSE(AdsManager::HasRewardedVideo());
    EXPECT_TRUE(AdsManager::ShowBanner());
    AdsManager::HideBanner();
    callbacks.calls.clear();
    // The base manager alone answers false with no callback at all.
    EXPECT_FALSE(AdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed()));
    EXPECT_EQ(log.Count(LogLevel::Error, "Ads Manager is not initialized!"), 2);
    EXPECT_TRUE(callbacks.calls.empty());
}

TEST_F(AdsFrontTest, TheBaseManagerAsksTheRandomAdapterFirstThenEachInTurn) {
    // Nothing loads: no game id for the first network, an age-restricted user for the second.
    Orvane::SetIsAgeRestrictedUser(true);
    Start(std::nullopt, /*withGameId=*/false);
    RandomSource::Set({}, [](int, int) { return 1; });
    CallbackLog callbacks;
    engine::LogCapture log;
    EXPECT_FALSE(AdsManager::ShowInterstitial(callbacks.Completed(), callbacks.Failed()));
    EXPECT_EQ(callbacks.calls, std::vector<std::string>{"failed"});
    // The second adapter (the draw) first, then the first and the second in order.
    std::vector<std::string> asked;
    for (const auto& line : log.Lines()) {
        if (line.text.find("MaxSdk Interstitial is not ready") != std::string::npos) asked.push_back("max");
        if (line.text.find("Interstitial - UnityAds") != std::string::npos) asked.push_back("unity");
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"max", "unity", "max"}));
}
