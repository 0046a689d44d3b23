#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "sdk/review/ReviewService.h"

namespace {

int Asks(DataSaver* saver) {
    return saver->GetReviewAsks();
}

}  // namespace

// The prompt needs more than 10 s of run, at most two earlier prompts and twice the prompts below the stored
// day number.
TEST_F(GameTest, ReviewIsOfferedByTheRules) {
    struct Case {
        int asks, day;
        float seconds;
        bool prompt;
    };
    const Case cases[] = {{0, 1, 12, true}, {0, 1, 5, false},   {1, 2, 12, false}, {1, 3, 12, true},
                          {2, 5, 12, true}, {3, 99, 12, false}, {0, 0, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asks) + " asks, day " + std::to_string(c.day) + ", " +
                     std::to_string(c.seconds) + " s");
        TearDown();
        SetUp();
        SeedSave([&](engine::Database& db) {
            db.SetValue<int>("PlayerData", "Player", "ReviewAsks", c.asks);
            db.SetValue<int>("PlayerData", "Player", "DayNumber", c.day);
        });
        Build(false);
        Frames(static_cast<int>(c.seconds * 2), 0.5f);
        rate->ShowRateApp();
        Frames(3);
        EXPECT_EQ(Asks(saver), c.asks + (c.prompt ? 1 : 0));
        const std::vector<std::string> expected =
            c.prompt ? std::vector<std::string>{"Request", "Launch 1"} : std::vector<std::string>{};
        const auto& calls = sdk::ReviewService::Calls().items();
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.end()), expected);
    }
}

// Day after day from the first: prompts at days 1, 3 and 5, then never again; the count is not written by
// itself.
TEST_F(GameTest, ReviewIsOfferedThreeTimesAndNotAgain) {
    Build(false);
    Frames(24, 0.5f);
    std::vector<int> promptedDays;
    for (int day = 1; day <= 12; ++day) {
        saver->SetDayNumber(day);
        const int before = Asks(saver);
        rate->ShowRateApp();
        Frames(3);
        if (Asks(saver) > before) promptedDays.push_back(day);
    }
    EXPECT_EQ(promptedDays, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Count(sdk::ReviewService::Calls(), "Request"), 3);
}

// Errors of the review service are logged; the prompt still counts.
TEST_F(GameTest, ReviewErrorsAreLoggedAndStillCount) {
    Build(false);
    Frames(24, 0.5f);
    engine::LogCapture log;
    saver->SetDayNumber(1);
    sdk::ReviewService::FailNextRequest(sdk::ReviewService::ErrorCode::PlayStoreNotFound);
    rate->ShowRateApp();
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Rate APP error: PlayStoreNotFound"), 1);
    EXPECT_EQ(Count(sdk::ReviewService::Calls(), "Launch 1"), 0);
    EXPECT_EQ(Asks(saver), 1);
    saver->SetDayNumber(3);
    sdk::ReviewService::FailNextLaunch(sdk::ReviewService::ErrorCode::ErrorLaunchingFlow);
    rate->ShowRateApp();
    Frames(4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Rate APP error 2: ErrorLaunchingFlow"), 1);
    EXPECT_EQ(Asks(saver), 2);
    // The forced flow ignores the rules and counts nothing.
    rate->ShowRating();
    Frames(4);
    EXPECT_EQ(Asks(saver), 2);
    EXPECT_EQ(Count(sdk::ReviewService::Calls(), "Request"), 3);
}
