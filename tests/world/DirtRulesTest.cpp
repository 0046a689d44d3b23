#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DirtSceneFixture.h"
#include "engine/core/Log.h"
#include "ui/hud/CTAMessagesView.h"
#include "ui/screens/TimedMessageScreen.h"

namespace {

using namespace SaveKeys;

// A dirt state written into a seeded save.
void SeedState(engine::Database& db, int counter, bool fullyDirty, int cleaned = 0,
               GameTimeSpan lastClean = {}) {
    auto state = std::make_shared<StoreDirtControllerStateRecord>();
    state->FloorDirtCounter = counter;
    state->ReachedFullDirtyFloor = fullyDirty;
    state->FloorFullyCleanedCounter = cleaned;
    state->LastCleanTime = lastClean;
    db.Add(StoreDirtTable, StoreDirtGeneral, StoreDirtControllerState, state);
}

// Pieces of trash lying in the seeded save, in a row across the shop floor.
void SeedTrash(engine::Database& db, int count) {
    db.SetValue<int>(StoreDirtTable, StoreDirtEntry, TrashNumber, count);
    for (int i = 0; i < count; ++i)
        db.Add(StoreDirtTable, TrashList, TrashPrefix + std::to_string(i),
               std::make_shared<TrashRecord>(-1.0f + 0.8f * i, 0.0f, 5.0f, 0.f, 0.f, 0.f, 1.f));
}

void SeedBlots(engine::Database& db, int count) {
    db.SetValue<int>(StoreDirtTable, StoreDirtEntry, BlotsNumber, count);
    for (int i = 0; i < count; ++i)
        db.Add(StoreDirtTable, BlotsList, BlotPrefix + std::to_string(i),
               std::make_shared<BlotRecord>(-1.0f + 1.0f * i, 0.0f, 6.5f, 0.f, 0.f, 0.f, 1.f));
}

bool CtaShown(const DirtScene& scene) {
    const CTAMessagesView* view = scene.hub->CTAMessages.get();
    return view && view->IsShown(CTAMessage::Find("DirtyFloor"));
}

size_t QueuedNotices(const DirtScene& scene) {
    const UI::Screens::TimedMessageScreen* screen = scene.hub->TimedMessageScreen.get();
    return screen ? screen->queued().size() + (screen->showing() ? 1 : 0) : 0;
}

// The counter's steps by store level and number of customers sent away: trash from the 10th every 5th, at
// most 6 pieces, and at the 40th the blots, the full dirt, the notice and the call-to-action.
TEST_F(DirtScene, CustomersDirtyTheStoreFromLevelThreeAtTheCountersSteps) {
    struct Case {
        const char* name;
        int storeLevel, customers;
        int counter, trash, blots;
        bool fullyDirty;
        float level;
    };
    const Case cases[] = {
        {"level 2 counts nobody", 2, 40, 0, 0, 0, false, 0.0f},
        {"nine customers drop nothing", 3, 9, 9, 0, 0, false, 0.0f},
        {"the 10th drops the first trash", 3, 10, 10, 1, 0, false, 0.5f / 6},
        {"the 15th the second", 3, 15, 15, 2, 0, false, 1.0f / 6},
        {"the 39th: six pieces at most", 3, 39, 39, 6, 0, false, 0.5f},
        {"the 40th brings the blots", 3, 40, 40, 6, 3, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.storeLevel);
        const size_t noticesBefore = QueuedNotices(*this);
        CustomersLeave(c.customers);
        Frames(2);
        EXPECT_EQ(State().FloorDirtCounter, c.counter);
        EXPECT_EQ(trash->SpawnedTrashCount(), c.trash);
        EXPECT_EQ(blots->SpawnedBlotsCount(), c.blots);
        EXPECT_EQ(State().ReachedFullDirtyFloor, c.fullyDirty);
        EXPECT_NEAR(dirt->FloorDirtLevel(), c.level, 1e-5f);
        EXPECT_EQ(CtaShown(*this), c.fullyDirty);
        EXPECT_EQ(QueuedNotices(*this) - noticesBefore, c.fullyDirty ? 1u : 0u);
        EXPECT_EQ(State().DirtyFloorMessageShowed, c.fullyDirty);
    }
}

// Every trash drop and the full dirt are written at once; the plain counts reach the next save: a restart
// finds the counter where it was.
TEST_F(DirtScene, DirtCountsSurviveARestart) {
    Start(3);
    CustomersLeave(12);
    ASSERT_TRUE(saver->SaveData());
    Open();
    EXPECT_EQ(State().FloorDirtCounter, 12);
    EXPECT_EQ(trash->SpawnedTrashCount(), 1);
    CustomersLeave(28);
    Open();
    EXPECT_EQ(State().FloorDirtCounter, 40) << "the full dirt was written at once";
    EXPECT_TRUE(State().ReachedFullDirtyFloor);
    EXPECT_EQ(blots->SpawnedBlotsCount(), 3);
    EXPECT_TRUE(CtaShown(*this)) << "a fully dirty store shows its call-to-action at start";
    EXPECT_FLOAT_EQ(dirt->FloorDirtLevel(), 1.0f);
}

// Tapping a piece of trash collects it and takes the interval off the counter, never below the first
// trash's count.
TEST_F(DirtScene, CollectingTrashLowersTheCounter) {
    struct Case {
        int counter, after;
    };
    for (const Case& c : {Case{23, 18}, Case{12, 10}, Case{4, 10}}) {
        SCOPED_TRACE(c.counter);
        Start(3, [&](engine::Database& db) {
            SeedState(db, c.counter, false);
            SeedTrash(db, 2);
        });
        ASSERT_EQ(trash->SpawnedTrashCount(), 2);
        Systems::Interaction::Trash* piece = trash->Pieces().front();
        LookAt(piece->transform().position());
        ASSERT_EQ(interaction->toInteract.get(), piece) << "the aim rests on the trash";
        TapCentre();
        EXPECT_EQ(trash->SpawnedTrashCount(), 1);
        EXPECT_EQ(State().FloorDirtCounter, c.after);
    }
}

// The floor resets only when the last blot and the last piece of trash are gone; the full clean is counted
// and written, the call-to-action goes, and customers do not count again until a game day has passed.
TEST_F(DirtScene, AFullCleanResetsTheCounterAndPausesItForADay) {
    Start(3, [](engine::Database& db) {
        SeedState(db, 44, true);
        SeedTrash(db, 1);
        SeedBlots(db, 1);
    });
    ASSERT_TRUE(CtaShown(*this));
    for (int hit = 0; hit < 5; ++hit) blots->Blots().front()->CleanHit();
    Frames(60);
    ASSERT_EQ(blots->SpawnedBlotsCount(), 0);
    EXPECT_EQ(State().FloorDirtCounter, 44) << "trash still lies there";
    EXPECT_TRUE(State().ReachedFullDirtyFloor);

    Systems::Interaction::Trash* piece = trash->Pieces().front();
    LookAt(piece->transform().position());
    TapCentre();
    EXPECT_EQ(trash->SpawnedTrashCount(), 0);
    EXPECT_EQ(State().FloorDirtCounter, 0);
    EXPECT_FALSE(State().ReachedFullDirtyFloor);
    EXPECT_EQ(State().FloorFullyCleanedCounter, 1);
    EXPECT_EQ(State().LastCleanTime.Day, clock->Now().Day);
    EXPECT_NEAR(State().LastCleanTime.DayTime, clock->Now().DayTime, 60.0f)
        << "cleaned within the last frames";
    EXPECT_FALSE(CtaShown(*this));
    EXPECT_FLOAT_EQ(dirt->FloorDirtLevel(), 0.0f);

    CustomersLeave(3);
    EXPECT_EQ(State().FloorDirtCounter, 0) << "within a day of the clean nobody counts";
    clock->CurrentDayNumber += 1;
    CustomersLeave(3);
    EXPECT_EQ(State().FloorDirtCounter, 3) << "a full game day later they count again";
    Open();
    EXPECT_EQ(State().FloorFullyCleanedCounter, 1) << "the clean was written";
}

// The dirt level between cleans: half the share of trash plus half the share of blots.
TEST_F(DirtScene, TheDirtLevelWeighsTrashAndBlots) {
    Start(3, [](engine::Database& db) {
        SeedState(db, 25, false);
        SeedTrash(db, 3);
        SeedBlots(db, 1);
    });
    EXPECT_NEAR(dirt->FloorDirtLevel(), 0.4166667f, 1e-5f);
}

// The dirty-floor notice is shown once per save, however often the floor becomes fully dirty.
TEST_F(DirtScene, TheDirtyFloorNoticeShowsOncePerSave) {
    Start(3, [](engine::Database& db) { SeedState(db, 39, false); });
    const size_t before = QueuedNotices(*this);
    CustomersLeave(1);
    EXPECT_EQ(QueuedNotices(*this), before + 1);
    CustomersLeave(30);
    EXPECT_EQ(State().FloorDirtCounter, 70);
    EXPECT_EQ(QueuedNotices(*this), before + 1) << "the second full dirt shows no notice";
    Open();
    EXPECT_TRUE(State().DirtyFloorMessageShowed);
}

}  // namespace

// Bad tuning is logged when the rules wake and replaced by the defaults.
TEST(DirtTuning, BadValuesAreReplacedByTheDefaults) {
    struct Case {
        const char* name;
        int maxTrash, maxBlots, interval, firstTrash, firstBlots;
    };
    const Case cases[] = {
        {"no trash allowed", 0, 3, 5, 10, 40},   {"no blots allowed", 6, 0, 5, 10, 40},
        {"a zero interval", 6, 3, 0, 10, 40},    {"a negative interval", 6, 3, -5, 10, 40},
        {"blots before trash", 6, 3, 5, 40, 10}, {"blots with the first trash", 6, 3, 5, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Loop loop;
        engine::Scene& scene = loop.scene();
        scene.BeginDeferAwake();
        auto* rules = scene.CreateGameObject("Dirt")->AddComponent<StoreDirtController>();
        rules->_maxTrash = c.maxTrash;
        rules->_maxBlots = c.maxBlots;
        rules->_spawnTrashInterval = c.interval;
        rules->_minDirtCounterToSpawnTrash = c.firstTrash;
        rules->_spawnBlotsOn = c.firstBlots;
        scene.EndDeferAwake();
        EXPECT_EQ(rules->_maxTrash, 6);
        EXPECT_EQ(rules->_maxBlots, 3);
        EXPECT_EQ(rules->_spawnTrashInterval, 5);
        EXPECT_EQ(rules->_minDirtCounterToSpawnTrash, 10);
        EXPECT_EQ(rules->_spawnBlotsOn, 40);
        EXPECT_FLOAT_EQ(rules->FloorDirtLevel(), 0.0f);
        rules->IncrementFloorDirtCounter();
    }
}
