#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "engine/core/Log.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/social/SocialSdk.h"

using Zel_Usercentrics::InitializeResult;
using Zel_Usercentrics::Runtime::APIs::FacebookConsent;
using Zel_Usercentrics::Runtime::APIs::TenjinConsent;
using Layer = sdk::ConsentBanner::Layer;

namespace {

sdk::ConsentPlatform::Simulation In(const char* country) {
    sdk::ConsentPlatform::Simulation simulation;
    simulation.countryCode = country;
    return simulation;
}

bool Contains(const sdk::RecentCalls<std::string>& calls, const std::string& call) {
    for (const auto& c : calls.items())
        if (c == call) return true;
    return false;
}

}  // namespace

// Where no banner is required the platform is told to accept all; its update applies the consents, fills
// every partner and raises ConsentsChanged once, and no age is asked.
TEST_F(ConsentTest, NoBannerRequiredAcceptsAllWithoutAskingTheAge) {
    for (const char* country : {"US", ""}) {
        SCOPED_TRACE(country);
        Start(In(country));
        Frames(1);
        EXPECT_EQ(changed, 0) << "the platform answers on a later frame";
        Frames(4);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(manager->GetInitializeResult(), InitializeResult::Success);
        EXPECT_TRUE(Contains(platform().calls(), "AcceptAll"));
        EXPECT_FALSE(Contains(platform().calls(), "ShowFirstLayer"));
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        for (const char* partner : {"Tenjin", "GameAnalytics", "Applovin", "Facebook", "UnityAds"})
            EXPECT_TRUE(manager->GetConsent(partner, false)) << partner;
        // Nobody declared an age: an adult for every partner.
        EXPECT_TRUE(manager->IsUserAdult());
        EXPECT_EQ(UnityAdsEntry("gdpr", "consent"), "text:true");
        EXPECT_EQ(UnityAdsEntry("privacy", "useroveragelimit"), "text:true");
        EXPECT_EQ(sdk::ApplovinPrivacy::HasUserConsent(), true);
        EXPECT_EQ(sdk::ApplovinPrivacy::DoNotSell(), false);
        EXPECT_TRUE(sdk::AnalyticsSdk::EventSubmissionEnabled());
        EXPECT_TRUE(TenjinConsent::consent);
        EXPECT_TRUE(FacebookConsent::consent);
        EXPECT_FALSE(sdk::SocialSdk::LimitEventUsage());
    }
}

// The age asked where consent is collected, against the EU limit (17) or the other one (14): adults see the
// banner and accept, minors are denied everything without a banner.
TEST_F(ConsentTest, DeclaredAgeDecidesBetweenBannerAndDenyAll) {
    struct Case {
        const char* country;
        int age;
        bool adult;
    };
    const Case cases[] = {{"DE", 13, false}, {"DE", 14, false}, {"DE", 16, false}, {"DE", 17, true},
                          {"GB", 13, false}, {"GB", 14, true},  {"GB", 16, true},  {"GB", 17, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.age));
        engine::Preferences::DeleteAll();
        Start(In(c.country));
        Frames(3);
        ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
        // The popup opens at the region's adult age.
        EXPECT_EQ(static_cast<int>(popup->ageSlider->value()), std::string(c.country) == "DE" ? 17 : 14);
        DeclareAge(c.age);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_EQ(Manager::GetAgeDeclaration(), c.age);
        EXPECT_EQ(manager->IsUserAdult(), c.adult);
        if (c.adult) {
            ASSERT_EQ(platform().visibleLayer(), Layer::First);
            EXPECT_EQ(changed, 0) << "the banner waits for the player";
            Tap(banner()->acceptAllButton());
            Frames(1);
        } else {
            EXPECT_TRUE(Contains(platform().calls(), "DenyAll"));
            EXPECT_EQ(platform().visibleLayer(), Layer::None);
            Frames(2);
        }
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(manager->GetConsent("UnityAds", !c.adult), c.adult);
        EXPECT_EQ(UnityAdsEntry("privacy", "consent"), c.adult ? "text:true" : "text:false");
        // The age flag keeps its mixed type: the text "true" for adults, the boolean false for minors.
        EXPECT_EQ(UnityAdsEntry("privacy", "useroveragelimit"), c.adult ? "text:true" : "bool:false");
        EXPECT_EQ(sdk::ApplovinPrivacy::DoNotSell(), !c.adult);
        EXPECT_EQ(sdk::AnalyticsSdk::EventSubmissionEnabled(), c.adult);
    }
}

TEST_F(ConsentTest, BannerDenyAllKeepsTheAdultFlag) {
    Start(In("FR"));
    Frames(3);
    DeclareAge(30);
    ASSERT_EQ(platform().visibleLayer(), Layer::First);
    Tap(banner()->denyAllButton());
    Frames(1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(platform().visibleLayer(), Layer::None);
    for (const char* partner : {"Tenjin", "GameAnalytics", "Applovin", "Facebook", "UnityAds"})
        EXPECT_FALSE(manager->GetConsent(partner, true)) << partner;
    EXPECT_EQ(UnityAdsEntry("privacy", "useroveragelimit"), "text:true");
    EXPECT_EQ(sdk::ApplovinPrivacy::HasUserConsent(), false);
    EXPECT_TRUE(sdk::SocialSdk::LimitEventUsage());
}

// Choices changed in the settings layer reach exactly the partners switched on, and are kept: the next start
// applies them without asking again.
TEST_F(ConsentTest, SettingsLayerChoicesApplyAndAreKeptForTheNextStart) {
    Start(In("IT"));
    Frames(3);
    DeclareAge(40);
    Tap(banner()->settingsButton());
    ASSERT_EQ(platform().visibleLayer(), Layer::Second);
    auto toggles = banner()->serviceToggles();
    ASSERT_EQ(toggles.size(), 5u);
    // Configuration order: Tenjin, GameAnalytics, AppLovin, Facebook, Unity Ads. Switch on the second and
    // last.
    Tap(toggles[1]);
    Tap(toggles[4]);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    Tap(banner()->saveButton());
    Frames(1);
    EXPECT_EQ(changed, 1);
    const std::pair<const char*, bool> expected[] = {{"Tenjin", false},
                                                     {"GameAnalytics", true},
                                                     {"Applovin", false},
                                                     {"Facebook", false},
                                                     {"UnityAds", true}};
    for (const auto& [partner, consent] : expected)
        EXPECT_EQ(manager->GetConsent(partner, !consent), consent) << partner;
    EXPECT_EQ(UnityAdsEntry("gdpr", "consent"), "text:true");
    EXPECT_EQ(sdk::ApplovinPrivacy::HasUserConsent(), false);
    EXPECT_TRUE(sdk::AnalyticsSdk::EventSubmissionEnabled());

    Start(In("IT"));
    Frames(4);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(platform().visibleLayer(), Layer::None);
    EXPECT_EQ(changed, 1);
    for (const auto& [partner, consent] : expected)
        EXPECT_EQ(manager->GetConsent(partner, !consent), consent) << partner;
}

// An initialization error releases the start with every partner explicitly denied, and the player counts as
// a minor unless a stored age says otherwise; an unknown region is held to the stricter limit.
TEST_F(ConsentTest, InitializationErrorDeniesEveryPartner) {
    struct Case {
        std::optional<int> storedAge;
        bool adult;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{16, false}, Case{17, true}, Case{40, true}}) {
        SCOPED_TRACE(c.storedAge ? std::to_string(*c.storedAge) : "no age");
        engine::Preferences::DeleteAll();
        if (c.storedAge) engine::Preferences::SetInt(Manager::AgeDeclarationPlayerPrefsKey, *c.storedAge);
        auto simulation = In("US");
        simulation.initError = "network unreachable";
        Start(simulation);
        Frames(3);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(manager->GetInitializeResult(), InitializeResult::Error);
        EXPECT_TRUE(manager->wentOnAfterError());
        EXPECT_FALSE(manager->RegionKnown());
        EXPECT_EQ(manager->IsUserAdult(), c.adult);
        for (const char* partner : {"Tenjin", "GameAnalytics", "Applovin", "Facebook", "UnityAds"})
            EXPECT_FALSE(manager->GetConsent(partner, true)) << partner;
        EXPECT_EQ(UnityAdsEntry("gdpr", "consent"), "text:false");
        EXPECT_EQ(UnityAdsEntry("privacy", "useroveragelimit"), c.adult ? "text:true" : "bool:false");
        EXPECT_EQ(sdk::ApplovinPrivacy::HasUserConsent(), false);
        EXPECT_EQ(sdk::ApplovinPrivacy::DoNotSell(), true);
        EXPECT_FALSE(sdk::AnalyticsSdk::EventSubmissionEnabled());
        EXPECT_TRUE(sdk::SocialSdk::LimitEventUsage());
        Frames(700);
        EXPECT_EQ(errors, 1) << "the timeout does not fire again";
    }
}

// No answer from the platform, or no choice in the banner: 10 s after the start the manager goes on as after
// an error; a choice made later still reaches the partners.
TEST_F(ConsentTest, NoDecisionWithinTenSecondsGoesOnAsAfterAnError) {
    auto silent = In("US");
    silent.silent = true;
    Start(silent);
    Frames(9, 1.0f);
    EXPECT_EQ(errors, 0);
    Frames(2, 1.0f);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(manager->IsUserAdult());
    EXPECT_EQ(sdk::ApplovinPrivacy::HasUserConsent(), false);

    Start(In("DE"));
    Frames(3);
    DeclareAge(25);
    ASSERT_EQ(platform().visibleLayer(), Layer::First);
    Frames(11, 1.0f);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(manager->GetInitializeResult(), InitializeResult::Success);
    EXPECT_EQ(sdk::AnalyticsSdk::EventSubmissionEnabled(), false);
    // The banner is still there; the player's later choice is applied.
    Tap(banner()->acceptAllButton());
    Frames(1);
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(manager->wentOnAfterError());
    EXPECT_TRUE(manager->IsUserAdult());
    EXPECT_EQ(sdk::AnalyticsSdk::EventSubmissionEnabled(), true);
    EXPECT_EQ(UnityAdsEntry("privacy", "useroveragelimit"), "text:true");
}

TEST_F(ConsentTest, UnknownRegionHoldsDeclaredAgesToTheStricterLimit) {
    struct Case {
        const char* country;
        int age;
        bool adult;
    };
    for (const Case& c : {Case{"", 14, false}, Case{"", 16, false}, Case{"", 17, true}, Case{"US", 14, true},
                          Case{"US", 13, false}}) {
        SCOPED_TRACE(std::string("'") + c.country + "' " + std::to_string(c.age));
        engine::Preferences::SetInt(Manager::AgeDeclarationPlayerPrefsKey, c.age);
        Start(In(c.country));
        EXPECT_EQ(manager->IsUserAdult(), c.age >= 17)
            << "before the platform answers, the region is unknown";
        Frames(5);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(manager->IsUserAdult(), c.adult);
        EXPECT_EQ(UnityAdsEntry("privacy", "useroveragelimit"), c.adult ? "text:true" : "bool:false");
    }
}

// Reopening the choices: the popup presets the stored age (age checking on); without age checking the
// settings layer opens; before the platform is ready the whole start-up runs.
TEST_F(ConsentTest, ShowPrivacyReopensTheChoices) {
    Start(In("DE"));
    Frames(3);
    DeclareAge(33);
    Tap(banner()->acceptAllButton());
    Frames(1);
    ASSERT_EQ(changed, 1);
    manager->ShowPrivacy();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<int>(popup->ageSlider->value()), 33);
    EXPECT_EQ(popup->ageLabel->text(), "33");
    Tap(popup->confirmAgeButton.get());
    EXPECT_EQ(platform().visibleLayer(), Layer::First);
    Tap(banner()->denyAllButton());
    Frames(1);
    EXPECT_EQ(changed, 2);
    EXPECT_FALSE(manager->GetConsent("Tenjin", true));

    manager->ageCheck = false;
    manager->ShowPrivacy();
    EXPECT_EQ(platform().visibleLayer(), Layer::Second);

    Start(In("US"));
    manager->autoInitialize = false;
    sdk::ResetStandIns(In("US"));
    manager->ShowPrivacy();
    Frames(4);
    EXPECT_EQ(changed, 1);
}

TEST_F(ConsentTest, ASecondManagerRemovesItself) {
    Start(In("US"));
    loop->scene().CreateGameObject("Another")->AddComponent<Manager>();
    Frames(5);
    EXPECT_EQ(Manager::Instance.get(), manager);
    EXPECT_EQ(loop->scene().FindObjectsOfType<Manager>(true).size(), 1u);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(platform().calls().size(), 2u) << "Initialize and AcceptAll, once";
}

// Each service consent sets the first entry of its template id not yet set in this pass; entries that no
// consent names keep their consent.
TEST_F(ConsentTest, ApplyConsentsTakesTheFirstUnfoundEntryPerConsent) {
    Start(In("US"));
    manager->consentApis[1].SetConsent(true);
    Zel_Usercentrics::ConsentApi firebase;
    firebase.Name = "Firebase";
    firebase.TemplateId = "XIQgHfhvd";
    firebase.SetConsent(true);
    manager->consentApis.push_back(firebase);
    manager->ApplyConsents(
        {{"XIQgHfhvd", true}, {"XIQgHfhvd", false}, {"XIQgHfhvd", true}, {"unknown", true}});
    EXPECT_TRUE(manager->GetConsent("Tenjin", false));
    EXPECT_FALSE(manager->GetConsent("Firebase", true));
    EXPECT_TRUE(manager->GetConsent("GameAnalytics", false));
    EXPECT_FALSE(manager->GetConsent("Applovin", true));
}

TEST_F(ConsentTest, MissingPartnerReadsTheDefaultWithAWarningWhenDebugging) {
    Start(In("US"));
    for (bool debug : {true, false}) {
        manager->debug = debug;
        engine::LogCapture log;
        EXPECT_FALSE(manager->GetConsent("Firebase", false));
        EXPECT_TRUE(manager->GetConsent("Firebase", true));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Not found consentApi with name Firebase"),
                  debug ? 2 : 0);
    }
}

TEST_F(ConsentTest, EuMembershipIsAnExactCountryCode) {
    const std::pair<const char*, bool> cases[] = {{"AT", true},  {"DE", true},  {"LV", true}, {"at", false},
                                                  {"GB", false}, {"US", false}, {"", false},  {"DEU", false}};
    for (const auto& [code, member] : cases) EXPECT_EQ(Manager::IsEuropeanUnionMember(code), member) << code;
}

// The declared age and the decisions reach the log only in a debug build; the rest of the line always does.
TEST_F(ConsentTest, AgeAndDecisionsAreLoggedOnlyInADebugBuild) {
    engine::LogCapture log;
    Start(In("DE"));
    Frames(3);
    DeclareAge(16);
    Frames(3);
    const bool debugBuild = Manager::kLogsPrivateValues;
    EXPECT_EQ(log.Contains("OnAgeConfirmClick age: 16"), debugBuild);
    EXPECT_EQ(log.Contains("Saved age declaration: 16"), debugBuild);
    EXPECT_EQ(log.Contains("UnityAds SetConsent value: False, isAdultUser: False"), debugBuild);
    EXPECT_EQ(log.Contains("with status: False"), debugBuild);
    EXPECT_TRUE(log.Contains("[USERCENTRICS_ZEL] OnAgeConfirmClick"));
    EXPECT_TRUE(log.Contains("[USERCENTRICS_ZEL] UnityAds SetConsent"));
    EXPECT_TRUE(log.Contains(
        "Applied consent changes for 5 APIs: Tenjin, GameAnalytics, Applovin, Facebook, UnityAds"));
}

TEST_F(ConsentTest, ReadyStatusTextListsEveryPart) {
    sdk::ReadyStatus status;
    status.shouldCollectConsent = true;
    status.geolocationRuleset = {"settings-1", true};
    status.location = {"DE", "BY"};
    status.consents = {{"a", true}, {"b", false}};
    EXPECT_EQ(Manager::UsercentricsReadyStatusToLog(status),
              "shouldCollectConsent: True\n"
              "status.geolocationRuleset.activeSettingsId: settings-1\n"
              "status.geolocationRuleset.bannerRequiredAtLocation: True\n"
              "status.location.countryCode: DE\n"
              "status.location.regionCode: BY\n"
              "status.consents: \n"
              "templateId: a status: True\n"
              "templateId: b status: False");
}
