#include <gtest/gtest.h>

#include "GameFixture.h"
#include "world/customers/StoreClient.h"

// One whole game day: the store opens, the clock runs to the day's end, night falls with a file write, the
// player ends the day and the next day starts with its own write.
TEST_F(GameTest, AWholeDayRunsToNightAndThroughEndDayIntoTheNextDay) {
    engine::LogCapture log;
    Build(true, [this] { clock->_timeMultiplier = 21600.0f; });
    std::vector<DayStateType> states;
    GameTimeManager::e_OnDayStateChanged.Add([&](DayStateType state) { states.push_back(state); });
    Frames(4);
    ASSERT_FALSE(game->ShouldStart);
    store->SetOpen(true);
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Day);

    // 43200 game seconds at 360 per frame: 120 frames.
    Frames(130);
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Night);
    EXPECT_FLOAT_EQ(clock->CurrentTime, 72000.0f);
    // The load raised Day once without a write, the day's end Night once.
    ASSERT_EQ(states, (std::vector<DayStateType>{DayStateType::Day, DayStateType::Night}));
    EXPECT_FLOAT_EQ(LastWrittenSave().GetValue<float>("PlayerData", "Player", "DayTime").value_or(0),
                    72000.0f);
    // The time stands still at night.
    Frames(10);
    EXPECT_FLOAT_EQ(clock->CurrentTime, 72000.0f);

    // A walker left on the street and a customer still listed go with the new day.
    clients->ClientsFolder = &loop->scene().CreateGameObject("Clients")->transform();
    engine::Ref<engine::GameObject> walker =
        loop->scene().CreateGameObject("Walker", clients->ClientsFolder.get());
    clients->shoppingClients.emplace_back(walker->AddComponent<StoreClient>());
    game->EndDay();
    EXPECT_FALSE(store->opened);
    EXPECT_FALSE(badge->shopOpen);
    EXPECT_TRUE(interaction->inputLocked);
    Frames(30);
    EXPECT_FALSE(walker);
    EXPECT_FALSE(clients->HasShoppingClients());
    EXPECT_FALSE(interaction->inputLocked);
    EXPECT_EQ(clock->CurrentDayNumber, 1u);
    EXPECT_EQ(clock->CurrentDayType, DayType::Tuesday);
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Day);
    EXPECT_EQ(states.back(), DayStateType::Day);
    // The review is checked at the day start (too early in the run to be asked).
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Check Showing review request"), 1);
    // The day start reports the day number stored before the new day was saved.
    EXPECT_EQ(Count(sdk::AnalyticsSdk::SentEvents(), "design DAY_0"), 1);

    const engine::Database written = LastWrittenSave();
    EXPECT_EQ(written.GetValue<int>("PlayerData", "Player", "DayNumber"), 1);
    EXPECT_FLOAT_EQ(written.GetValue<float>("PlayerData", "Player", "DayTime").value_or(0), 28800.0f);
    EXPECT_EQ(written.GetValue<bool>("PlayerData", "Player", "ShopOpened"), false);
    EXPECT_EQ(written.GetValue<int>("PlayerData", "Player", "GameRuns"), 0);
}
