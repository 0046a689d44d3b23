/*
 * Runs the sample screen once from its scene file with its fields wired, and once as a bare
 * component with none set. Neither test calls Start, so the fixture's manager and popup stay null
 * and the loop is built by hand; keeping it in the fixture lets Frames and Tap step it and
 * TearDown release it.
 */
#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "consent/Sample/Zel_Usercentrics_Sample.h"
#include "engine/core/Log.h"

using Zel_Usercentrics::Zel_Usercentrics_Sample;

// The sample scene shows each partner's consent (a name the manager lacks reads false, with its warning),
// the ready status and the stored age; its privacy button reopens the settings layer.
TEST_F(ConsentTest, SampleScreenShowsConsentsStatusAndAge) {
    engine::LogCapture log;
    sdk::ResetStandIns(sdk::ConsentPlatform::Simulation{});
    loop = std::make_unique<engine::Loop>();
    ASSERT_TRUE(engine::SceneFile::Load(loop->scene(), "scenes/ConsentSample.json"));
    auto* sample = loop->scene().FindObjectOfType<Zel_Usercentrics_Sample>();
    ASSERT_NE(sample, nullptr);
    Frames(1);
    EXPECT_EQ(sample->readyStatuslabel->text(), "Not ready");
    // With no age stored and the region not yet known, the age shown is the stricter limit, 17.
    EXPECT_EQ(sample->agelabel->text(), "Have age declaration: False\nAge: 17");
    Frames(5);
    EXPECT_EQ(sample->label->text(),
              "Consent status:\nTenjin: True\nGameAnalytics: True\nApplovin: True\nFacebook: True\n"
              "UnityAds: True\nFirebase: False\n");
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "Not found consentApi with name Firebase"), 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(sample->readyStatuslabel->text().rfind("shouldCollectConsent: False\n", 0), 0u);
    Tap(sample->privacyButton.get());
    EXPECT_EQ(platform().visibleLayer(), sdk::ConsentBanner::Layer::Second);
}

TEST_F(ConsentTest, SampleScreenWithMissingFieldsLogsOnce) {
    loop = std::make_unique<engine::Loop>();
    auto* sample = loop->scene().CreateGameObject("Sample")->AddComponent<Zel_Usercentrics_Sample>();
    engine::LogCapture log;
    Frames(5);
    // Five frames and then a click run into the missing fields, yet each error may appear only
    // once.
    sample->OnPrivacyClick();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Zel_Usercentrics_Sample: no consent manager set"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no ready status label set"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no age label set"), 1);
}
