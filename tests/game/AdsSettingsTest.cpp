/*
 * Checks how ad ids are read from JSON text and how settings given for a run take the place of the
 * shipped ones. The first test feeds a table of texts to the parser and compares ids and logged
 * errors. The second goes through the static SetForRun and Current pair, which other tests share,
 * so it must restore what it found.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/glue/AdsSettings.h"
#include "engine/core/Log.h"

using engine::LogLevel;

// Ids of the right form are kept; anything else is logged and left empty, the other ids still read.
TEST(AdsSettingsTest, IdsOfTheWrongFormAreLoggedAndLeftEmpty) {
    struct Case {
        const char* name;
        const char* text;
        // An empty initializer means that all three ids are expected to be empty.
        AdsSettings expected;
        int errors;
    };
    // The cases mark the limits of the form: seven digits pass as a game id and six do not, while
    // an ad unit of sixteen hexadecimal digits passes in lower case only. A missing or empty value
    // is no error.
    const Case cases[] = {
        {"all three set",
         R"({"unity_game_id": "1234567", "applovin_interstitial_ad_unit": "0123456789abcdef",
             "applovin_rewarded_ad_unit": "fedcba9876543210"})",
         {"1234567", "0123456789abcdef", "fedcba9876543210"},
         0},
        {"empty values mean not set up", R"({"unity_game_id": "", "applovin_rewarded_ad_unit": ""})", {}, 0},
        {"a game id too short",
         R"({"unity_game_id": "123456", "applovin_rewarded_ad_unit": "fedcba9876543210"})",
         {"", "", "fedcba9876543210"},
         1},
        {"a game id with letters", R"({"unity_game_id": "12345a7"})", {}, 1},
        {"upper-case hexadecimal", R"({"applovin_interstitial_ad_unit": "0123456789ABCDEF"})", {}, 1},
        {"a number instead of a text", R"({"unity_game_id": 1234567})", {}, 1},
        {"not JSON", "unity_game_id=1234567", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the error counts from adding up.
        engine::LogCapture log;
        const AdsSettings settings = AdsSettings::FromJsonText(c.text, "test");
        EXPECT_EQ(settings.unityGameId, c.expected.unityGameId);
        EXPECT_EQ(settings.applovinInterstitialAdUnit, c.expected.applovinInterstitialAdUnit);
        EXPECT_EQ(settings.applovinRewardedAdUnit, c.expected.applovinRewardedAdUnit);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    }
}

TEST(AdsSettingsTest, TheShippedFileReadsCleanlyAndHoldsNoIds) {
    // The test environment's ids go back in place at the end.
    const AdsSettings environment = AdsSettings::Current();
    // Without settings for the run, Current falls back to the shipped file.
    AdsSettings::SetForRun(std::nullopt);
    engine::LogCapture log;
    const AdsSettings shipped = AdsSettings::Current();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(shipped.unityGameId.empty());
    EXPECT_TRUE(shipped.applovinInterstitialAdUnit.empty());
    EXPECT_TRUE(shipped.applovinRewardedAdUnit.empty());
    // What a run was given comes back for the rest of it.
    AdsSettings given;
    given.unityGameId = "7654321";
    AdsSettings::SetForRun(given);
    EXPECT_EQ(AdsSettings::Current().unityGameId, "7654321");
    AdsSettings::SetForRun(environment);
}
