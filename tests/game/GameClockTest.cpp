/*
 * Drives the game clock through the fixture's loop from a chosen stored time and day, and checks
 * loading, periodic storing, nightfall and the change of day. At the default multiplier of 60 a
 * frame of 1/60 second moves the clock by one game second, so a day from 28800 to 72000 takes 720
 * real seconds. The tests keep two kinds of storing apart: a value held by the saver, and a save
 * file written to the next slot.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"

class GameClockTest : public GameTest {
protected:
    // A started game whose save holds the given day time and number.
    void Start(float dayTime, int dayNumber, float multiplier = 60.0f) {
        // The save has to be on disk before the first frame, because that is when it is loaded.
        SeedSave([&](engine::Database& db) {
            db.SetValue<float>("PlayerData", "Player", "DayTime", dayTime);
            db.SetValue<int>("PlayerData", "Player", "DayNumber", dayNumber);
        });
        // The handlers are added in the configure hook, before the components wake, so they also
        // record the events raised by the load.
        Build(true, [this, multiplier] {
            clock->_timeMultiplier = multiplier;
            clock->OnDayTimeChanged.Add([this](float fraction) { fractions.push_back(fraction); });
            GameTimeManager::e_OnDayStateChanged.Add([this](DayStateType state) { states.push_back(state); });
        });
        loop->Step(1.0f / 60.0f);
    }
    // This is a slot index, not a running count: it wraps at kSlotCount, so tests compare it with
    // (slot + 1) % kSlotCount.
    int Writes() const { return DataSaver::GetLastSaveIndex(); }

    std::vector<float> fractions;
    std::vector<DayStateType> states;
};

TEST_F(GameClockTest, TheStoredTimeDecidesDayOrNightAtLoadWithoutAWrite) {
    struct Case {
        float dayTime;
        DayStateType state;
    };
    // 72000 is the day's last moment and already counts as night.
    for (const Case& c : {Case{50000, DayStateType::Day}, Case{72000, DayStateType::Night},
                          Case{80000, DayStateType::Night}}) {
        SCOPED_TRACE(c.dayTime);
        // Each case needs a new scene. Tearing down first keeps the calls paired with the SetUp
        // and TearDown that the framework makes itself. The two vectors belong to the test object
        // and survive this, so they are cleared by hand.
        TearDown();
        SetUp();
        fractions.clear();
        states.clear();
        Start(c.dayTime, 3);
        EXPECT_EQ(clock->CurrentDayState, c.state);
        EXPECT_EQ(states, std::vector<DayStateType>{c.state});
        ASSERT_FALSE(fractions.empty());
        // The fraction is not clamped: 50000 gives about 0.49, 72000 gives 1 and 80000 about 1.19.
        // One frame would add about 0.000023, more than the tolerance, so the first value must
        // come from before the clock moves.
        EXPECT_NEAR(fractions.front(), (c.dayTime - 28800.0f) / (72000.0f - 28800.0f), 1e-5f);
        EXPECT_EQ(clock->CurrentDayType, DayType::Thursday);
        EXPECT_EQ(clock->Now(), GameTimeSpan(3, clock->CurrentTime));
        // Loading raised the state but wrote nothing.
        EXPECT_FALSE(std::filesystem::exists(DataSaver::GetPath(1)));
    }
}

TEST_F(GameClockTest, TheDayTimeIsStoredEvery1200GameSecondsWithoutAWrite) {
    Start(30000, 0, 60.0f);
    const int slot = Writes();
    // 19 real seconds: 1140 game seconds, nothing stored yet.
    Frames(19 * 60);
    EXPECT_FLOAT_EQ(saver->GetDayTime(), 30000.0f);
    // These frames carry the clock past 1200 game seconds; the tolerance of 2 leaves room for the
    // exact frame on which it stores.
    Frames(61);
    EXPECT_NEAR(saver->GetDayTime(), 31200.0f, 2.0f);
    EXPECT_EQ(Writes(), slot);
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Day);
}

TEST_F(GameClockTest, AFramePastTheEndPinsTheTimeAndTurnsToNightOnce) {
    Start(71990, 0, 60.0f);
    const int slot = Writes();
    // Five seconds at 60 are 300 game seconds, far past the 10 that were left, so the time has to
    // be cut back to 72000.
    loop->Step(5.0f);
    EXPECT_FLOAT_EQ(clock->CurrentTime, 72000.0f);
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Night);
    EXPECT_EQ(std::count(states.begin(), states.end(), DayStateType::Night), 1);
    EXPECT_EQ(Writes(), (slot + 1) % DataSaver::kSlotCount);
    EXPECT_FLOAT_EQ(LastWrittenSave().GetValue<float>("PlayerData", "Player", "DayTime").value_or(0),
                    72000.0f);
    Frames(10);
    EXPECT_EQ(std::count(states.begin(), states.end(), DayStateType::Night), 1);
}

TEST_F(GameClockTest, TheNextDayIsMondayAgainAfterSundayAndStoredRightAfterTheEvent) {
    Start(72000, 6);
    int storedDuringEvent = -1;
    unsigned int clockDuringEvent = 0;
    // Added after the load, so it sees only the event of the new day. It reads both numbers in the
    // middle of the change: the clock already says 7 while the saver still holds 6.
    GameTimeManager::e_OnDayStateChanged.Add([&](DayStateType) {
        storedDuringEvent = saver->GetDayNumber();
        clockDuringEvent = clock->CurrentDayNumber;
    });
    clock->HandleNextDay();
    EXPECT_EQ(clockDuringEvent, 7u);
    EXPECT_EQ(storedDuringEvent, 6);
    EXPECT_EQ(saver->GetDayNumber(), 7);
    // Day 0 is a Monday, so day 7 is one again.
    EXPECT_EQ(clock->CurrentDayType, DayType::Monday);
    EXPECT_FLOAT_EQ(clock->CurrentTime, 28800.0f);
    EXPECT_EQ(LastWrittenSave().GetValue<int>("PlayerData", "Player", "DayNumber"), 7);
}

TEST_F(GameClockTest, BeforeTheLoadNothingRuns) {
    Build(false, [this] { clock->_timeMultiplier = 1000.0f; });
    // No frame yet: the save is not loaded.
    clock->HandleTime();
    // The clock's time before any save is loaded; even a direct HandleTime call with a large
    // multiplier must leave it alone.
    EXPECT_FLOAT_EQ(clock->CurrentTime, 18015.0f);
    EXPECT_FALSE(clock->timeloaded);
}
