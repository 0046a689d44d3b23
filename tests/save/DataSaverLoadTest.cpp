/*
 * Runs DataSaver against real files: four slots and a preferences file holding the index of the
 * last write. The tests plant slots and an index, call LoadData, then compare the loaded dollars,
 * the index and the files left on disk. The dollars act as a fingerprint that tells which save was
 * picked. Planting has to come before LoadData, and SaveData refuses to write until a load has
 * happened. The later tests use SaveGenerationTest, which restarts the game over the same folder
 * and checks that the generation number stored in a slot, not just the index, decides which save
 * is newest.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "engine/platform/Resources.h"
#include "tests/save/SaveFixture.h"

using engine::LogCapture;
using engine::LogLevel;

// Loading an empty folder already writes slot 0, so the first explicit save goes to slot 1 and
// leaves the initial one intact.
TEST_F(SaveTest, FirstStartWritesTheInitialSaveAndTheNextWriteGoesToSlot1) {
    int raised = 0;
    DataSaver::OnDataLoaded.Add([&raised] { ++raised; });
    saver->LoadData(false);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(saver->IsDataLoaded());
    EXPECT_TRUE(std::filesystem::exists(Slot(0)));
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 0);
    EXPECT_FLOAT_EQ(saver->GetDollars(), NewGame::kDollars);
    EXPECT_FALSE(std::filesystem::exists(Slot(1)));
    EXPECT_TRUE(saver->SaveData());
    EXPECT_TRUE(std::filesystem::exists(Slot(1)));
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 1);
}

TEST_F(SaveTest, WritesRotateOverTheFourSlots) {
    saver->LoadData(false);
    std::vector<int> order;
    // The load leaves the index at 0 and each write moves it to (index + 1) % 4, so the fourth
    // write wraps from 3 back to 0.
    for (int i = 0; i < 6; ++i) {
        saver->SaveData();
        order.push_back(DataSaver::GetLastSaveIndex());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(SaveTest, UnreadableNewestSlotFallsBackToTheOlderOne) {
    WriteFile(Slot(1), ValidSave(11));
    // The text breaks off in the middle of a key, as after an interrupted write. The index names
    // this slot, so it is tried first, and the 11 dollars of slot 1 show the fallback.
    WriteFile(Slot(2), "{\"format\": \"grocella-storage\", \"vers");
    engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 2);
    int raised = 0;
    DataSaver::OnDataLoaded.Add([&raised] { ++raised; });
    saver->LoadData(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 11);
    // Falling back does not move the index: the next write goes after the slot the preference names.
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 2);
    saver->SaveData();
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 3);
    EXPECT_TRUE(std::filesystem::exists(Slot(3)));
}

TEST_F(SaveTest, AllSlotsRejectedKeepsThemAsideAndStartsANewGame) {
    // This save is well-formed text that parses, but it lacks DayNumber, so the rejection has to
    // come from checking the required values and not from the parser.
    engine::Database lacking;
    NewGameInto(lacking);
    lacking.SetValue<float>("PlayerData", "Player", "Dollars", 77);
    lacking.RemoveValue("PlayerData", "Player", "DayNumber");
    const std::string slot0 = lacking.ToText();
    WriteFile(Slot(0), slot0);
    WriteFile(Slot(2), "not json at all");
    LogCapture log;
    int raised = 0;
    DataSaver::OnDataLoaded.Add([&raised] { ++raised; });
    saver->LoadData(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(saver->GetDollars(), NewGame::kDollars);
    // The copy must match the rejected slot byte for byte. Slot 0 has no number in its file name,
    // slot 2 ends in _2, and slot 1 had no file, so it gets no copy.
    EXPECT_EQ(ReadFile(folder / "Tillbrook_save.rejected"), slot0);
    EXPECT_EQ(ReadFile(folder / "Tillbrook_save_2.rejected"), "not json at all");
    EXPECT_FALSE(std::filesystem::exists(folder / "Tillbrook_save_1.rejected"));
    // The new game is written over slot 0, which is only acceptable because the rejected text was
    // copied aside first.
    EXPECT_NE(ReadFile(Slot(0)), slot0);
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 0);
    EXPECT_GE(log.Count(LogLevel::Error, "DayNumber"), 1);
}

TEST_F(SaveTest, OutOfRangeSlotIndexCountsAsZero) {
    // Valid indices are 0 to 3, so 4 is the first value past the end and -1 the first below it.
    for (int stored : {4, 7, -1, 1 << 30}) {
        engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, stored);
        EXPECT_EQ(DataSaver::GetLastSaveIndex(), 0) << stored;
    }
    WriteFile(Slot(0), ValidSave(5));
    WriteFile(Slot(3), ValidSave(33));
    // Neither save carries a generation, so the index decides: 9 counts as 0, and slot 0 with 5
    // dollars is chosen over slot 3 with 33.
    engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 9);
    saver->LoadData(false);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 5);
    saver->SaveData();
    // Read straight from the preferences, since GetLastSaveIndex would hide a stored value that is
    // out of range. The write went to 0 + 1 = 1 and replaced the 9.
    EXPECT_EQ(engine::Preferences::GetInt(DataSaver::LastSaveIndexKey), 1);
}

TEST_F(SaveTest, FailedWriteLeavesTheSavePendingAndTheIndexUnchanged) {
    saver->LoadData(false);
    const std::string slot0 = ReadFile(Slot(0));
    // A folder where slot 1 belongs: the data is written, but it can never be put in place.
    std::filesystem::create_directories(Slot(1) / "blocker");
    LogCapture log;
    // IncreaseDollars writes at once. The failed write must keep the change pending, leave slot 0
    // and the index as they were, and remove its temporary file.
    saver->IncreaseDollars(10);
    EXPECT_TRUE(saver->HasPendingSave());
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 0);
    EXPECT_EQ(ReadFile(Slot(0)), slot0);
    EXPECT_FALSE(std::filesystem::exists(folder / "Tillbrook_save_1.tmp"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Save to"), 1);
    // Once the way is clear the pending save goes out with the timed save.
    std::filesystem::remove_all(Slot(1));
    // Two steps of 16 s bring the game time to 32 s, past the 30 s at which the timed save runs.
    loop->Run(2, 16.0f);
    EXPECT_FALSE(saver->HasPendingSave());
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 1);
}

TEST_F(SaveTest, MissingInitialSaveResourceStartsFromTheBuiltInNewGame) {
    // The root must point to the empty place before LoadData, which is when the initial save
    // resource is looked up.
    engine::Assets::SetRoot(folder / "no-assets");
    LogCapture log;
    saver->LoadData(false);
    EXPECT_TRUE(saver->IsDataLoaded());
    EXPECT_EQ(log.Count(LogLevel::Error, "missing"), 1);
    EXPECT_FLOAT_EQ(saver->GetDollars(), NewGame::kDollars);
    EXPECT_TRUE(std::filesystem::exists(Slot(0)));
}

TEST_F(SaveTest, InitialSaveResourceHoldsTheBuiltInNewGame) {
    const auto text = engine::Resources::LoadText(DataSaver::InitialSaveResource);
    ASSERT_TRUE(text);
    engine::Database fromResource;
    ASSERT_TRUE(fromResource.LoadFromText(*text)) << fromResource.lastError();
    engine::Database builtIn;
    NewGameInto(builtIn);
    // Comparing the serialized text covers all tables and values at once. A change to NewGameInto
    // therefore needs the same change in the resource, or this test fails.
    EXPECT_EQ(fromResource.ToText(), builtIn.ToText());
}

TEST_F(SaveTest, SaveBeforeLoadWritesNothing) {
    // Without loaded data there is no game to store, so the call has to report failure instead of
    // writing an empty save into the rotation.
    EXPECT_FALSE(saver->SaveData());
    EXPECT_FALSE(std::filesystem::exists(Slot(1)));
}

TEST_F(SaveTest, ForceNewStartsFromTheInitialSave) {
    WriteFile(Slot(0), ValidSave(99));
    // Slot 0 holds a valid save with 99 dollars, so only the force flag can lead to the new game's
    // dollars.
    saver->LoadData(true);
    EXPECT_FLOAT_EQ(saver->GetDollars(), NewGame::kDollars);
}

TEST_F(SaveTest, ClearSaveDeletesEverySlot) {
    // Slot 3 is left without a file, so ClearSave also has to cope with a slot that does not
    // exist.
    for (int i = 0; i < 3; ++i) WriteFile(Slot(i), "x");
    DataSaver::ClearSave();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::filesystem::exists(Slot(i)));
}

// Every hostile slot is rejected with a log line and never overwritten; the older valid slot is used.
TEST_F(SaveTest, HostileSlotFilesAreRejected) {
    // A parser that recursed once per bracket could exhaust the stack at 200000 levels, so the
    // depth has to be limited while parsing.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The prefix opens four objects, down to Player, and the rest closes them again, so a case
    // only has to supply the entries in between.
    const std::string prefix =
        "{\"format\":\"grocella-storage\",\"version\":1,\"tables\":{\"PlayerData\":{\"Player\":{";
    const std::string premium = "\"Premium\":{\"type\":\"int\",\"value\":1},";
    const std::string rest =
        "\"Checkouts\":{\"type\":\"int\",\"value\":1},"
        "\"StoreLevel\":{\"type\":\"int\",\"value\":1},\"DayNumber\":{\"type\":\"int\",\"value\":1}}}}}";
    // The number cases come in pairs. 1e400 overflows even a double, while 1e300 fits a double but
    // not a float; likewise the 23-digit integer exceeds 64 bits, while 3000000000 fits 64 bits
    // but is above the int maximum of 2147483647. Both the parser's limits and the narrowing to
    // the declared type are tried.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"truncated", ValidSave(1).substr(0, 120)},
        {"not json", "\x7f\x45\x4c\x46 binary"},
        {"json of another kind", "[1,2,3]"},
        {"wrong version", "{\"format\":\"grocella-storage\",\"version\":99,\"tables\":{}}"},
        {"dollars as text", prefix + "\"Dollars\":{\"type\":\"float\",\"value\":\"lots\"}," + premium + rest},
        {"dollars typed as int", prefix + "\"Dollars\":{\"type\":\"int\",\"value\":5}," + premium + rest},
        {"huge float", prefix + "\"Dollars\":{\"type\":\"float\",\"value\":1e400}," + premium + rest},
        {"float out of range", prefix + "\"Dollars\":{\"type\":\"float\",\"value\":1e300}," + premium + rest},
        {"huge int", prefix + "\"Dollars\":{\"type\":\"float\",\"value\":1}," +
                         "\"Premium\":{\"type\":\"int\",\"value\":99999999999999999999999}," + rest},
        {"int out of range", prefix + "\"Dollars\":{\"type\":\"float\",\"value\":1}," +
                                 "\"Premium\":{\"type\":\"int\",\"value\":3000000000}," + rest},
        {"unknown type", prefix + "\"Dollars\":{\"type\":\"Spaceship\",\"value\":1}," + premium + rest},
        {"deep nesting", deep},
        {"deep inside a value",
         prefix + "\"Dollars\":{\"type\":\"float\",\"value\":" + deep + "}," + premium + rest},
        {"bad utf-8", prefix +
                          "\"Dollars\":{\"type\":\"float\",\"value\":1},\"X\":{\"type\":\"string\",\"value\":"
                          "\"\xff\xfe\"}," +
                          rest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest sets the fixture up once per test, so it is torn down and set up by hand to keep
        // one case's files and index from reaching the next.
        TearDown();
        SetUp();
        // No index is stored, so slot 0 is tried first; 33 dollars can only come from falling back
        // to slot 3.
        WriteFile(Slot(3), ValidSave(33));
        WriteFile(Slot(0), c.text);
        LogCapture log;
        saver->LoadData(false);
        EXPECT_FLOAT_EQ(saver->GetDollars(), 33);
        EXPECT_GE(log.Count(LogLevel::Error, "Slot 0 rejected"), 1);
        // After this write slot 0 must still hold the rejected bytes and slot 3 the valid save, so
        // it has to land in one of the two other slots.
        saver->SaveData();
        EXPECT_EQ(ReadFile(Slot(0)), c.text);
        EXPECT_EQ(ReadFile(Slot(3)), ValidSave(33));
    }
}

TEST_F(SaveTest, OversizedSlotFileIsRejectedWithoutReadingIt) {
    WriteFile(Slot(3), ValidSave(33));
    { std::ofstream big(Slot(0), std::ios::binary); }
    // Growing the empty file gives it a size of 100 MiB without the test writing that much data;
    // the size alone must be enough for the rejection.
    std::filesystem::resize_file(Slot(0), 100u << 20);
    LogCapture log;
    saver->LoadData(false);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 33);
    EXPECT_EQ(log.Count(LogLevel::Error, "too large"), 1);
    EXPECT_EQ(std::filesystem::file_size(Slot(0)), 100u << 20);
}

TEST_F(SaveTest, TheLargestFloatsAreSavedAndTheSlotLoadsBack) {
    saver->LoadData(false);
    const float largest = std::numeric_limits<float>::max();
    saver->SetDayTime(largest);
    saver->SetRotationSensitivity(-largest);
    // SetDayTime and the sensitivity setter do not write, so this call carries all three values to
    // disk. The new game's dollars are far too small to change the largest float, so the sum stays
    // at that value and does not become infinite.
    saver->IncreaseDollars(largest);  // writes slot 1
    ASSERT_EQ(DataSaver::GetLastSaveIndex(), 1);

    // The new loop comes first because the new saver is created in its scene. Nothing is carried
    // over in memory, so the values checked below come from the slot file.
    loop = std::make_unique<engine::Loop>();
    saver = loop->scene().CreateGameObject("DataSaver")->AddComponent<DataSaver>();
    LogCapture log;
    saver->LoadData(false);
    EXPECT_EQ(log.Count(LogLevel::Error, "rejected"), 0);
    EXPECT_EQ(saver->GetDayTime(), largest);
    EXPECT_EQ(saver->GetDollars(), largest);
    EXPECT_EQ(saver->GetRotationSensitivity(), -largest);
}

TEST_F(SaveTest, NonFiniteValuesAreRefusedAndThePreviousOnesKept) {
    saver->LoadData(false);
    saver->SetDayTime(120.0f);
    saver->SetRotationSensitivity(0.5f);
    saver->SetProductPrice(7, 2.5f);
    // Comparisons with NaN are false, so a plain range check can let it through, while infinity
    // passes a lower bound; both are tried against every setter.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (const float value : bad) {
        LogCapture log;
        saver->SetDayTime(value);
        saver->SetRotationSensitivity(value);
        saver->SetProductPrice(7, value);
        saver->IncreaseDollars(value);
        // One error for each of the four calls; the capture is created inside the loop, so the
        // count starts anew for each value.
        EXPECT_EQ(log.Count(LogLevel::Error), 4) << value;
        EXPECT_EQ(saver->GetDayTime(), 120.0f);
        EXPECT_EQ(saver->GetRotationSensitivity(), 0.5f);
        EXPECT_EQ(saver->GetProductPrice(7), 2.5f);
        EXPECT_EQ(saver->GetDollars(), NewGame::kDollars);
    }
}

namespace {
// Dollars name each write, so a loaded game tells which write it holds.
class SaveGenerationTest : public SaveTest {
protected:
    // Ends the run and starts the game again over the same folder: preferences are read from the disk anew.
    void Restart() {
        // The loop is replaced before the saver is created in its scene, and the folder is set
        // before LoadData, which reads the slots and the index from it.
        loop = std::make_unique<engine::Loop>();
        engine::DataFolder::Set(folder);
        saver = loop->scene().CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
    }
    // One write of the game, the dollars set to the write's number first.
    bool Write(int number) {
        // Set directly in the database because IncreaseDollars would write by itself, and one
        // number would then take up two slots.
        saver->Data().SetValue<float>("PlayerData", "Player", "Dollars", static_cast<float>(number));
        return saver->SaveData();
    }
    std::filesystem::path Preferences() const { return folder / engine::Preferences::kFileName; }
    // The dollars of every slot file that loads, by slot; -1 for none.
    std::array<float, 4> SlotDollars() const {
        std::array<float, 4> dollars{-1, -1, -1, -1};
        for (int i = 0; i < 4; ++i) {
            engine::Database db;
            // Parsed with a separate Database, so looking at the slots changes neither the running
            // game nor the rotation.
            if (db.LoadFromText(ReadFile(Slot(i))))
                dollars[static_cast<size_t>(i)] =
                    db.GetValue<float>("PlayerData", "Player", "Dollars").value_or(-1);
        }
        return dollars;
    }
    // Slots 0 to 3 written with the given generations; the dollars of each are 100 + its generation.
    void WriteSlots(const std::array<int, 4>& generations) {
        // Generations {5, 6, 8, 7} give 105, 106, 108 and 107 dollars. The index is not touched,
        // so the caller sets it.
        for (int i = 0; i < 4; ++i) {
            engine::Database db;
            NewGameInto(db);
            db.SetValue<float>("PlayerData", "Player", "Dollars",
                               100.0f + static_cast<float>(generations[i]));
            db.SetValue<int>("PlayerData", "Player", "SaveGeneration", generations[static_cast<size_t>(i)]);
            WriteFile(Slot(i), db.ToText());
        }
    }
};
}  // namespace

// A kill at any point of a write, then a restart, loses at most the write that was cut off; the next writes
// never replace the newest complete slot.
TEST_F(SaveGenerationTest, KillAndRestartCyclesLoseAtMostTheInterruptedWrite) {
    saver->LoadData(false);
    enum class Kill { None, BeforeTheSlotIsInPlace, BetweenTheSlotAndTheIndex };
    // The first load writes the new game to slot 0, so that is the newest complete save until a
    // numbered write succeeds.
    int newestComplete = static_cast<int>(NewGame::kDollars);
    int number = 0;
    for (int cycle = 0; cycle < 24; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // The kill repeats every 3 cycles and the number of earlier writes every 4, so 24 cycles
        // run each of the 12 combinations twice.
        const Kill kill = static_cast<Kill>(cycle % 3);
        // A few writes in the run; the last one is the one the kill cuts.
        for (int i = 0; i < cycle % 4; ++i) {
            ASSERT_TRUE(Write(++number));
            newestComplete = number;
        }
        // Taken right before the write that gets cut: the write runs to its end, and the kill is
        // imitated by putting these old contents back.
        const std::string preferences = ReadFile(Preferences());
        const std::array<std::string, 4> slots{ReadFile(Slot(0)), ReadFile(Slot(1)), ReadFile(Slot(2)),
                                               ReadFile(Slot(3))};
        ASSERT_TRUE(Write(++number));
        if (kill == Kill::None) {
            newestComplete = number;
        } else {
            // The index never reached the disk; before the slot's rename neither did the slot.
            WriteFile(Preferences(), preferences);
            if (kill == Kill::BeforeTheSlotIsInPlace) {
                for (int i = 0; i < 4; ++i) {
                    // Empty text means the slot had no file yet, so the file is removed; writing
                    // it back would leave an empty slot that was never there.
                    if (slots[static_cast<size_t>(i)].empty()) {
                        std::filesystem::remove(Slot(i));
                    } else {
                        WriteFile(Slot(i), slots[static_cast<size_t>(i)]);
                    }
                }
            } else {
                // The slot is complete but the restored index still names an older one, so the
                // restart can only find it by its generation.
                newestComplete = number;
            }
        }
        Restart();
        ASSERT_FLOAT_EQ(saver->GetDollars(), static_cast<float>(newestComplete));
        // The next write goes elsewhere than the newest slot: it still holds the loaded game afterwards.
        ASSERT_TRUE(Write(++number));
        const auto dollars = SlotDollars();
        EXPECT_NE(std::find(dollars.begin(), dollars.end(), static_cast<float>(newestComplete)),
                  dollars.end());
        // This write was not interrupted, so the next cycle must not fall back behind it.
        newestComplete = number;
    }
}

// Whatever is wrong with the preferences, the newest valid slot is loaded and the next writes replace only
// older slots.
TEST_F(SaveGenerationTest, DamagedPreferencesLoadTheNewestSlotAndKeepIt) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
        {"not JSON", [](const std::filesystem::path& p) { WriteFile(p, "{\"values\": {\"DataSaver.Last"); }},
        {"a folder",
         [](const std::filesystem::path& p) {
             // The file has to go before a folder can take its name. The inner folder keeps it
             // from being empty, so a plain remove cannot clear it.
             std::filesystem::remove(p);
             std::filesystem::create_directories(p / "inside");
         }},
        {"index 7",
         [](const std::filesystem::path&) { engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 7); }},
        {"index -1",
         [](const std::filesystem::path&) { engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, -1); }},
        {"index of an older slot",
         [](const std::filesystem::path&) { engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        WriteSlots({5, 6, 8, 7});  // slot 2 is the newest
        // A correct index is stored first and damaged afterwards, so each case differs from a
        // healthy start only by its damage.
        engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 2);
        c.damage(Preferences());
        Restart();
        EXPECT_FLOAT_EQ(saver->GetDollars(), 108.0f);
        EXPECT_EQ(saver->Generation(), 8);
        // Three writes replace the three older slots, never slot 2.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(Write(200 + i));
        const auto dollars = SlotDollars();
        EXPECT_FLOAT_EQ(dollars[2], 108.0f);
        // Each number must be found once. Had one of the writes replaced another, the sum would be
        // 2.
        EXPECT_EQ(std::count(dollars.begin(), dollars.end(), 200.0f) +
                      std::count(dollars.begin(), dollars.end(), 201.0f) +
                      std::count(dollars.begin(), dollars.end(), 202.0f),
                  3);
        // The game written last is the one the next start loads.
        Restart();
        EXPECT_FLOAT_EQ(saver->GetDollars(), 202.0f);
    }
}

TEST_F(SaveGenerationTest, SavesWithoutGenerationsLoadAsTheIndexSays) {
    // ValidSave stores no generation, so the three saves tie and the index decides: 1 picks the 11
    // dollars, although slot 3 is also valid.
    WriteFile(Slot(0), ValidSave(10));
    WriteFile(Slot(1), ValidSave(11));
    WriteFile(Slot(3), ValidSave(13));
    engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, 1);
    saver->LoadData(false);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 11);
    EXPECT_EQ(saver->Generation(), 0);
    // The write goes to the free slot 2 with generation 1, which from then on ranks above the
    // saves that count as 0.
    saver->SaveData();
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), 2);
    EXPECT_EQ(saver->Generation(), 1);
}

// Every start that rejects slots or the preferences keeps its own numbered copy.
TEST_F(SaveGenerationTest, RejectedFilesOfEveryStartAreKept) {
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        const std::string damagedSlot = "damaged slot of start " + std::to_string(start);
        const std::string damagedPreferences = "damaged preferences of start " + std::to_string(start);
        // All four slots are damaged, so no start finds a save to load, and the text names the
        // start so that each copy can be matched to it.
        for (int i = 0; i < 4; ++i) WriteFile(Slot(i), damagedSlot);
        WriteFile(Preferences(), damagedPreferences);
        Restart();
        EXPECT_FLOAT_EQ(saver->GetDollars(), NewGame::kDollars);
    }
    // The first copy has no suffix and later ones count from 2, so the slot 3 text of start 2 ends
    // up in Tillbrook_save_3.rejected-2.
    const std::string suffixes[] = {"", "-2", "-3"};
    for (int start = 1; start <= 3; ++start) {
        const std::string& suffix = suffixes[start - 1];
        EXPECT_EQ(ReadFile(folder / ("Tillbrook_save.rejected" + suffix)),
                  "damaged slot of start " + std::to_string(start));
        EXPECT_EQ(ReadFile(folder / ("Tillbrook_save_3.rejected" + suffix)),
                  "damaged slot of start " + std::to_string(start));
        EXPECT_EQ(ReadFile(folder / ("preferences.json.rejected" + suffix)),
                  "damaged preferences of start " + std::to_string(start));
    }
}
