#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "engine/core/Log.h"

using Zel_Usercentrics::AgePopup;

namespace {

sdk::ConsentPlatform::Simulation Silent() {
    sdk::ConsentPlatform::Simulation simulation;
    simulation.silent = true;
    return simulation;
}

}  // namespace

// The question follows the device's system language, English where the table has none; Arabic is laid out
// right to left.
TEST_F(ConsentTest, AgeQuestionFollowsTheSystemLanguage) {
    struct Case {
        const char* lang;
        const char* question;
        bool rtl;
    };
    const Case cases[] = {
        {"nl_NL.UTF-8", "What's your age?", false},
        {"pl_PL.UTF-8", "Ile masz lat?", false},
        {"fr_FR.UTF-8", "Quel âge as-tu ?", false},
        {"pt_BR.UTF-8", "Quantos anos você tem?", false},
        {"zh_CN.UTF-8", "您多大年纪？", false},
        {"zh_TW.UTF-8", "What's your age?", false},
        {"C.UTF-8", "What's your age?", false},
        {"ar_EG.UTF-8", "\uFEDB\uFEE2 \uFECB\uFEE4\uFEAE\uFED9\u061F", true},
    };
    Start(Silent());
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ScopedEnv lang("LANG", c.lang);
        popup->Show(20, [](int) {});
        EXPECT_EQ(popup->ageCheckLabel->text(), c.question);
        EXPECT_EQ(popup->ageCheckLabel->isRightToLeftText, c.rtl);
    }
}

// Confirming without moving the slider passes the default age; repeated shows keep one listener, and the
// latest callback is the one called.
TEST_F(ConsentTest, AgePopupConfirmsTheSliderValueOnce) {
    Start(Silent());
    Frames(1);
    std::vector<int> first, second;
    popup->Show(23, [&](int age) { first.push_back(age); });
    popup->Show(31, [&](int age) { second.push_back(age); });
    Frames(1);
    EXPECT_EQ(popup->ageLabel->text(), "31");
    EXPECT_FALSE(popup->confirmCaption->text().empty());
    Tap(popup->confirmAgeButton.get());
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{31});
    // The slider only gives whole numbers from 1 to 99, whatever it is asked.
    popup->Show(140, [&](int age) { second.push_back(age); });
    EXPECT_EQ(popup->ageLabel->text(), "99");
    popup->ageSlider->setValue(0.4f);
    EXPECT_EQ(popup->ageLabel->text(), "1");
    Tap(popup->confirmAgeButton.get());
    EXPECT_EQ(second, (std::vector<int>{31, 1}));
    popup->Hide();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// A popup without its slider or button logs and stays closed; without a label it still works.
TEST_F(ConsentTest, AgePopupWithMissingFieldsLogsAndDoesNothing) {
    Start(Silent());
    Frames(1);
    int calls = 0;
    {
        engine::LogCapture log;
        auto slider = popup->ageSlider;
        popup->ageSlider = nullptr;
        popup->Show(20, [&](int) { ++calls; });
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        popup->OnSetAgeClick();
        EXPECT_EQ(calls, 0);
        EXPECT_GE(log.Count(engine::LogLevel::Error, "AgePopup"), 2);
        popup->ageSlider = slider;
    }
    {
        engine::LogCapture log;
        popup->ageLabel = nullptr;
        popup->Show(20, [&](int) { ++calls; });
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        Tap(popup->confirmAgeButton.get());
        EXPECT_EQ(calls, 1);
        EXPECT_GE(log.Count(engine::LogLevel::Error, "no age label"), 1);
    }
}

// The manager without a popup logs and asks nothing; the start then goes on through the timeout.
TEST_F(ConsentTest, ManagerWithoutAgePopupLogsAndWaitsForTheTimeout) {
    engine::LogCapture log;
    sdk::ConsentPlatform::Simulation germany;
    germany.countryCode = "DE";
    Start(germany);
    manager->ageDeclarationPopup = nullptr;
    Frames(4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no age popup set"), 1);
    EXPECT_EQ(platform().visibleLayer(), sdk::ConsentBanner::Layer::None);
    Frames(11, 1.0f);
    EXPECT_EQ(errors, 1);
}
