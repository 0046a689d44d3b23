/*
 * Exercises the consent platform beneath the manager: when its answers arrive, what happens to
 * stored choices it cannot parse, and how its settings are read from JSON. The first two tests
 * step the engine loop through the fixture, because answers are delivered only as frames pass. The
 * last one parses text directly without a loop, then checks the shipped settings against the
 * manager's default partners.
 */
#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "engine/core/Log.h"
#include "sdk/LaterFrames.h"

// Every answer of the platform comes on a later frame than its request.
TEST_F(ConsentTest, PlatformAnswersOnALaterFrame) {
    Start(sdk::ConsentPlatform::Simulation{});
    // Switched off before the first frame is stepped, so the manager sends no request of its own
    // and the update counter sees only the calls made below.
    manager->autoInitialize = false;
    Frames(1);
    int ready = 0, updates = 0;
    platform().ConsentUpdated.Add([&](const sdk::ConsentUpdate&) { ++updates; });
    platform().Initialize([&](const sdk::ReadyStatus&) { ++ready; }, {});
    EXPECT_EQ(ready, 0);
    Frames(1);
    EXPECT_EQ(ready, 1);
    platform().AcceptAll();
    EXPECT_EQ(updates, 0);
    Frames(1);
    EXPECT_EQ(updates, 1);
    // An answer that posts another: the second waits for the frame after.
    std::vector<long> frames;
    sdk::LaterFrames::Post([&] {
        frames.push_back(engine::Time::frameCount());
        sdk::LaterFrames::Post([&] { frames.push_back(engine::Time::frameCount()); });
    });
    Frames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

// Stored choices that cannot be read are set aside with a warning and the player is asked again.
TEST_F(ConsentTest, UnreadableStoredChoicesAskAgain) {
    // Written before Start, which leaves the preferences alone, so the platform meets this text
    // when it initializes.
    engine::Preferences::SetString(sdk::ConsentPlatform::kChoicesKey, "{not json");
    engine::LogCapture log;
    sdk::ConsentPlatform::Simulation germany;
    germany.countryCode = "DE";
    Start(germany);
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "stored choices are unreadable"), 1);
    ASSERT_TRUE(manager->readyStatus.has_value());
    EXPECT_TRUE(manager->readyStatus->shouldCollectConsent);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(ConsentTest, ConsentSettingsReadWhatIsSoundAndCapTheServices) {
    std::string many = R"({"settingsId": "s", "services": [)";
    for (size_t i = 0; i < sdk::ConsentSettings::kMaxServices + 5; ++i)
        many += std::string(i ? "," : "") + R"({"templateId": "t)" + std::to_string(i) + R"("})";
    // Neither the 7 among the services nor the 3 among the countries may spoil the rest: DE must
    // still be read.
    many += R"(, 7], "bannerCountries": ["DE", 3]})";
    engine::LogCapture log;
    const auto settings = sdk::ConsentSettings::FromJsonText(many, "test");
    EXPECT_EQ(settings.services.size(), sdk::ConsentSettings::kMaxServices);
    // The entries carry only a template id, so the name falls back to it.
    EXPECT_EQ(settings.services[0].name, "t0");
    EXPECT_TRUE(settings.BannerRequiredIn("DE"));
    EXPECT_FALSE(settings.BannerRequiredIn(""));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "services; the rest are dropped"), 1);
    const auto broken = sdk::ConsentSettings::FromJsonText("[1, 2", "broken");
    EXPECT_TRUE(broken.services.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "broken is missing or not JSON"), 1);
    // The shipped configuration names every partner the wrapper knows.
    const auto shipped = sdk::ConsentSettings::Load();
    // Matched by template id, as ApplyConsents does; a partner with no such service would never be
    // given a decision.
    for (const auto& api : Zel_Usercentrics::Zel_Usercentrics_Manager::DefaultConsentApis()) {
        bool found = false;
        for (const auto& service : shipped.services) found = found || service.templateId == api.TemplateId;
        EXPECT_TRUE(found) << api.Name;
    }
}
