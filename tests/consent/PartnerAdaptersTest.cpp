#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "consent/Runtime/APIs/ApplovinConsent.h"
#include "consent/Runtime/APIs/GameAnalyticsConsent.h"
#include "consent/Runtime/APIs/UnityAdsConsent.h"
#include "engine/core/Log.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/social/SocialSdk.h"

using namespace Zel_Usercentrics::Runtime::APIs;

// What each ad network's SDK receives for every combination of consent and age.
TEST_F(ConsentTest, AdNetworksReceiveConsentAndTheAgeFlag) {
    struct Case {
        bool consent, adult;
        const char* consentText;
        const char* overAge;
    };
    for (const Case& c :
         {Case{true, true, "text:true", "text:true"}, Case{true, false, "text:true", "bool:false"},
          Case{false, true, "text:false", "text:true"}, Case{false, false, "text:false", "bool:false"}}) {
        SCOPED_TRACE(std::to_string(c.consent) + std::to_string(c.adult));
        UnityAdsConsent::SetConsent(c.consent, c.adult);
        EXPECT_EQ(UnityAdsEntry("gdpr", "consent"), c.consentText);
        EXPECT_EQ(UnityAdsEntry("privacy", "consent"), c.consentText);
        EXPECT_EQ(UnityAdsEntry("privacy", "useroveragelimit"), c.overAge);
        EXPECT_EQ(UnityAdsEntry("gdpr", "useroveragelimit"), "");
        ApplovinConsent::SetConsent(c.consent, c.adult);
        EXPECT_EQ(sdk::ApplovinPrivacy::HasUserConsent(), c.consent);
        EXPECT_EQ(sdk::ApplovinPrivacy::DoNotSell(), !c.consent);
        GameAnalyticsConsent::SetConsent(c.consent, c.adult);
        EXPECT_EQ(sdk::AnalyticsSdk::EventSubmissionEnabled(), c.consent);
    }
    EXPECT_EQ(sdk::UnityAdsPrivacy::Received().size(), 8u);
}

// The attribution decision waits for the connection; the connection applies it and sets the store type and
// the opt-out parameters; without a key there is no instance.
TEST_F(ConsentTest, AttributionConsentWaitsForTheConnection) {
    for (bool consent : {true, false}) {
        SCOPED_TRACE(consent);
        Clear();
        TenjinConsent::SetConsent(consent, true);
        EXPECT_TRUE(sdk::AttributionSdk::Keys().empty());
        EXPECT_EQ(TenjinConsent::GetTenjinInstance(), nullptr) << "no key yet";
        TenjinConsent::SetKeys("ANDROIDKEY0123456789ABCDEFGHIJKL", "IOSKEY0123456789ABCDEFGHIJKLMNOP");
        int connected = 0;
        TenjinConsent::TenjinConnect([&] { ++connected; });
        EXPECT_EQ(connected, 1);
        auto* instance = TenjinConsent::GetTenjinInstance();
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->apiKey(), "ANDROIDKEY0123456789ABCDEFGHIJKL");
        EXPECT_EQ(instance->optedIn(), consent ? 1 : 0);
        EXPECT_EQ(instance->appStoreType(), sdk::AttributionSdk::AppStoreType::GooglePlay);
        EXPECT_EQ(instance->optOutParams(), std::vector<std::string>{"imei"});
        EXPECT_EQ(instance->connects(), 1);
        // A later decision goes straight to the connected SDK.
        TenjinConsent::SetConsent(!consent, false);
        EXPECT_EQ(instance->optedIn(), consent ? 0 : 1);
    }
}

// Before the social SDK starts only the app-event limit is set; tracking and automatic logging follow once
// it is initialized; an SDK failure there is logged and swallowed.
TEST_F(ConsentTest, SocialConsentAppliesAroundTheSdkStart) {
    Start(sdk::ConsentPlatform::Simulation{});
    FacebookConsent::SetConsent(true, true);
    EXPECT_FALSE(sdk::SocialSdk::LimitEventUsage());
    EXPECT_FALSE(sdk::SocialSdk::AdvertiserTrackingEnabled());
    EXPECT_FALSE(sdk::SocialSdk::IsInitialized());
    sdk::SocialSdk::Init([] { FacebookConsent::OnInitializeUpdateConsent(); });
    Frames(2);
    ASSERT_TRUE(sdk::SocialSdk::IsInitialized());
    EXPECT_TRUE(sdk::SocialSdk::AdvertiserTrackingEnabled());
    EXPECT_TRUE(sdk::SocialSdk::AutoLogAppEventsEnabled());

    engine::LogCapture log;
    sdk::SocialSdk::FailNextSwitch();
    FacebookConsent::SetConsent(false, true);
    EXPECT_TRUE(sdk::SocialSdk::LimitEventUsage());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Facebook consent update failed"), 1);
    FacebookConsent::SetConsent(false, true);
    EXPECT_FALSE(sdk::SocialSdk::AdvertiserTrackingEnabled());
    EXPECT_FALSE(sdk::SocialSdk::AutoLogAppEventsEnabled());
}
