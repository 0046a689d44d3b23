#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "sdk/social/SocialSdk.h"

namespace {

std::vector<std::string> Sent() {
    const auto& items = sdk::AnalyticsSdk::SentEvents().items();
    return {items.begin(), items.end()};
}

}  // namespace

// Numbered design events go out up to 30, the plain event always; the tutorial sends its step.
TEST_F(GameTest, DesignEventsOfTutorialStepsAndDayStarts) {
    sdk::AnalyticsSdk::Initialize();
    struct Case {
        std::function<void()> report;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {[] { AnalyticsManager::ReportTutorial(3); }, {"design TUTORIAL_3"}},
        {[] { AnalyticsManager::ReportDayStart(0); }, {"design DAY_0", "design DAY_"}},
        {[] { AnalyticsManager::ReportDayStart(30); }, {"design DAY_30", "design DAY_"}},
        {[] { AnalyticsManager::ReportDayStart(31); }, {"design DAY_"}},
        {[] { AnalyticsManager::ReportCheckout(30); },
         {"design CHECKOUT_30", "progression Start CHECKOUT_30", "design CHECKOUT_"}},
        {[] { AnalyticsManager::ReportProductOrder(31); }, {"design PRODUCT_ORDER_"}},
        {[] { AnalyticsManager::ReportFurnitureOrder(2); },
         {"design FURNITURE_ORDER_2", "design FURNITURE_ORDER_"}},
        {[] { AnalyticsManager::ReportRewardedStarted(RewardedType::ADDITIONAL_DOLLARS_10); },
         {"design REWARDED_ADDITIONAL_DOLLARS_10"}},
    };
    for (const Case& c : cases) {
        const size_t before = Sent().size();
        c.report();
        const auto sent = Sent();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()), c.sent);
    }
    // Without analytics consent nothing is submitted.
    sdk::AnalyticsSdk::SetEnabledEventSubmission(false);
    const size_t before = Sent().size();
    AnalyticsManager::ReportDayStart(4);
    EXPECT_EQ(Sent().size(), before);
}

TEST_F(GameTest, CoarseLabelsFollowTheConversionValue) {
    const std::pair<int, const char*> cases[] = {{-1, "low"},    {0, "low"},   {15, "low"}, {16, "medium"},
                                                 {29, "medium"}, {30, "high"}, {63, "high"}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(AnalyticsManager::GetCoarseLabel(value), label) << value;
    EXPECT_EQ(AnalyticsManager::GetCoarseLabel(CoarseValue::MEDIUM), "medium");
}

// A report without `always` goes out only while the stored value is at most 1; with it, it goes out and is
// written at once.
TEST_F(GameTest, ConversionValueReportsFollowTheStoredValue) {
    SeedSave([](engine::Database& db) {
        db.SetValue<int>("PlayerData", "Player", "ConversionV", 2);
        db.SetValue<int>("PlayerData", "Player", "GameRuns", 5);
    });
    Build(false);
    Frames(3);
    analytics->Initialize();
    AnalyticsManager::ReportCV(1, false);
    EXPECT_EQ(Count(AttributionCalls(), "ConversionValue 1 low"), 0);
    EXPECT_EQ(saver->GetConversionValue(), 2);
    AnalyticsManager::ReportCV(1, true);
    EXPECT_EQ(Count(AttributionCalls(), "ConversionValue 1 low"), 1);
    EXPECT_EQ(LastWrittenSave().GetValue<int>("PlayerData", "Player", "ConversionV"), 1);
    // Without an attribution key the value is stored but sent nowhere.
    Zel_Usercentrics::Runtime::APIs::TenjinConsent::Reset();
    sdk::AttributionSdk::Reset();
    AnalyticsManager::ReportCV(0, false);
    EXPECT_TRUE(sdk::AttributionSdk::Keys().empty());
    EXPECT_EQ(saver->GetConversionValue(), 0);
}

// Resuming before the start does nothing; after it, every resume reconnects the attribution SDK and reports
// an app activation to the social SDK.
TEST_F(GameTest, ResumeReconnectsOnlyAfterTheStart) {
    Build(false);
    Frames(3);
    loop->SetPause(true);
    loop->SetPause(false);
    Frames(2);
    EXPECT_TRUE(sdk::AttributionSdk::Keys().empty());
    EXPECT_EQ(sdk::SocialSdk::Activations(), 0);
    EXPECT_EQ(Count(sdk::SocialSdk::Calls(), "Init"), 0);

    Zel_Usercentrics::Zel_Usercentrics_Manager::ConsentsChanged.Raise();
    Frames(2);
    EXPECT_EQ(Count(AttributionCalls(), "Connect"), 1);
    EXPECT_EQ(sdk::SocialSdk::Activations(), 1);
    loop->SetPause(true);
    loop->SetPause(false);
    Frames(1);
    EXPECT_EQ(Count(AttributionCalls(), "Connect"), 2);
    EXPECT_EQ(sdk::SocialSdk::Activations(), 2);
}

// The consents settled before the SDKs start are applied to them when they start.
TEST_F(GameTest, StartedSdksTakeTheSettledConsents) {
    Build(true);
    Frames(6);
    ASSERT_TRUE(game->GDPRCompleted);
    auto* attribution = sdk::AttributionSdk::GetInstance(kAttributionKey);
    ASSERT_NE(attribution, nullptr);
    EXPECT_EQ(attribution->optedIn(), 1);
    EXPECT_EQ(attribution->appStoreType(), sdk::AttributionSdk::AppStoreType::GooglePlay);
    EXPECT_TRUE(sdk::SocialSdk::IsInitialized());
    EXPECT_TRUE(sdk::SocialSdk::AdvertiserTrackingEnabled());
    EXPECT_TRUE(sdk::SocialSdk::AutoLogAppEventsEnabled());
    EXPECT_FALSE(sdk::SocialSdk::LimitEventUsage());
    EXPECT_TRUE(sdk::AnalyticsSdk::IsInitialized());
}
