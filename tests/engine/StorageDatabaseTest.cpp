/*
 * Checks the typed key-value database and its file and JSON helpers by writing values, reading
 * them back and comparing. Values are addressed by table, entry and name; most round trips go
 * through ToText and LoadFromText, while the file test goes through Save and Load. The fixture
 * points the process-wide DataFolder at a scratch folder, so SetFileName and FilePath resolve
 * there. Log output counts as behaviour here: a LogCapture is opened just before the call under
 * test and its matching messages are counted. The float tests compare bit patterns, not numeric
 * values.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/storage/Database.h"
#include "engine/platform/storage/StorageJson.h"

using engine::Database;

namespace {
// Gives each test an empty data folder. Tests that touch DataFolder need this fixture, because the
// folder setting is shared by the whole process.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // A folder left behind under a reused id is cleared next.
        folder = std::filesystem::temp_directory_path() / ("grocella-storage-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
    }
    void TearDown() override {
        // The shared setting is cleared before the folder goes, so it does not keep pointing at a
        // deleted path.
        engine::DataFolder::Set({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};
}  // namespace

TEST_F(StorageTest, TypedReadsFailOnMissingOrMistypedValues) {
    Database db;
    db.SetValue<int>("T", "E", "count", 3);
    db.SetValue<std::string>("T", "E", "name", "three");
    EXPECT_EQ(db.GetValue<int>("T", "E", "count"), 3);
    // A stored int is not converted on reading: asking for a float gives an empty result, just
    // like a missing name, entry or text value.
    EXPECT_FALSE(db.GetValue<float>("T", "E", "count"));
    EXPECT_FALSE(db.GetValue<int>("T", "E", "name"));
    EXPECT_FALSE(db.GetValue<int>("T", "E", "none"));
    EXPECT_FALSE(db.GetValue<int>("T", "other", "count"));
    // Set replaces a value that exists and refuses to create one, so a failed call must leave no
    // trace, which the Has check confirms. SetValue and GetOrAdd are the calls that create.
    EXPECT_FALSE(db.Set("T", "E", "none", std::make_shared<engine::IntValue>(1)));
    EXPECT_FALSE(db.Has("T", "E", "none"));
    EXPECT_TRUE(db.Set("T", "E", "count", std::make_shared<engine::IntValue>(4)));
    EXPECT_EQ(db.GetValue<int>("T", "E", "count"), 4);
}

TEST_F(StorageTest, ReadersGetTheStoredObject) {
    Database db;
    const auto list = db.GetOrAdd<engine::IntListValue>("T", "E", "list");
    list->value.push_back(7);
    // Compares pointers, not contents: the database hands out the object it stores, so the 7
    // pushed through the first pointer shows up in later reads.
    EXPECT_EQ(db.Get<engine::IntListValue>("T", "E", "list"), list);
    EXPECT_EQ(db.GetValue<std::vector<int>>("T", "E", "list"), std::vector<int>{7});
    // A value of another type is replaced by a default of the asked type.
    db.SetValue<int>("T", "E", "map", 1);
    // Opened after the int is stored, so the single warning counted below comes from GetOrAdd
    // replacing it.
    engine::LogCapture log;
    const auto map = db.GetOrAdd<engine::TextMapValue>("T", "E", "map");
    EXPECT_TRUE(map->value.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(StorageTest, SaveAndLoadRoundTripEveryBuiltInType) {
    Database db;
    db.SetValue<int>("A", "B", "int", -12);
    db.SetValue<float>("A", "B", "float", 2.99f);
    db.SetValue<bool>("A", "B", "bool", true);
    db.SetValue<std::string>("A", "B", "text", "line\n\"quoted\" ✓");
    db.SetValue<std::vector<int>>("A", "C", "list", {1, -2, 3});
    db.SetValue<std::map<std::string, std::string>>("A", "C", "map", {{"7", "2.99"}, {"8", ""}});
    ASSERT_TRUE(db.SetFileName("round"));
    ASSERT_TRUE(db.Save()) << db.lastError();
    EXPECT_NE(db.ToText().find("2.99"), std::string::npos);
    // A float widened to double would print 2.99f as 2.9900000095..., which contains this text.
    // Its absence shows that the short form was written.
    EXPECT_EQ(db.ToText().find("2.990000"), std::string::npos);

    Database read;
    read.SetFileName("round");
    ASSERT_TRUE(read.Load()) << read.lastError();
    EXPECT_FALSE(read.loadError());
    // Comparing whole texts covers all six values at once, and also requires that the output order
    // does not depend on how the database was filled.
    EXPECT_EQ(read.ToText(), db.ToText());
    EXPECT_EQ(read.GetValue<float>("A", "B", "float"), 2.99f);
    EXPECT_EQ(read.GetValue<std::string>("A", "B", "text"), "line\n\"quoted\" ✓");
    EXPECT_EQ(read.ValueCount(), 6u);
}

TEST_F(StorageTest, FailedLoadKeepsTheContentsAndReportsTheError) {
    Database db;
    db.SetValue<int>("T", "E", "kept", 1);
    db.SetFileName("absent");
    // Nothing was saved under this name in the fresh folder, so the load has no file to read.
    EXPECT_FALSE(db.Load());
    EXPECT_TRUE(db.loadError());
    EXPECT_FALSE(db.lastError().empty());
    EXPECT_EQ(db.GetValue<int>("T", "E", "kept"), 1);
    // One bad value rejects the whole file.
    const std::string half =
        R"({"format":"grocella-storage","version":1,"tables":{"T":{"E":{"a":{"type":"int","value":2},)"
        R"("b":{"type":"int","value":true}}}}})";
    // Value a is valid and comes before the bad b, so a reader that stored values as it parsed
    // them would leave a behind. The error has to name the full path T/E/b.
    EXPECT_FALSE(db.LoadFromText(half));
    EXPECT_NE(db.lastError().find("T/E/b"), std::string::npos);
    EXPECT_EQ(db.GetValue<int>("T", "E", "kept"), 1);
    EXPECT_FALSE(db.Has("T", "E", "a"));
}

TEST_F(StorageTest, RemoveEntryDropsAllItsValues) {
    Database db;
    db.SetValue<int>("T", "List", "a", 1);
    db.SetValue<int>("T", "List", "b", 2);
    db.SetValue<int>("T", "T", "count", 2);
    EXPECT_TRUE(db.RemoveEntry("T", "List"));
    // The second removal finds nothing and reports false. The entry that shares its name with the
    // table is a separate key and keeps its value.
    EXPECT_FALSE(db.RemoveEntry("T", "List"));
    EXPECT_FALSE(db.Has("T", "List", "a"));
    EXPECT_EQ(db.GetValue<int>("T", "T", "count"), 2);
}

TEST_F(StorageTest, FileNamesWithPathPartsAreRefused) {
    Database db;
    // The name must be a bare file name: parent steps, separators and absolute paths would all
    // lead outside the data folder.
    for (const char* name : {"", "..", "../escape", "a/b", "/etc/passwd"}) {
        engine::LogCapture log;
        EXPECT_FALSE(db.SetFileName(name)) << name;
    }
    EXPECT_TRUE(db.SetFileName("Tillbrook_save"));
    EXPECT_EQ(db.FilePath(), folder / "Tillbrook_save");
}

TEST_F(StorageTest, AtomicWriteReplacesWholeOrNothing) {
    const auto target = folder / "file";
    std::string error;
    ASSERT_TRUE(engine::Files::WriteAtomically(target, "first", &error)) << error;
    ASSERT_TRUE(engine::Files::WriteAtomically(target, "second", &error)) << error;
    EXPECT_EQ(engine::Files::ReadLimited(target, 100), "second");
    // The parent folder does not exist and is not created for the caller; the write fails and
    // fills in the error.
    EXPECT_FALSE(engine::Files::WriteAtomically(folder / "missing-folder" / "file", "x", &error));
    EXPECT_FALSE(error.empty());
    // The file holds the six bytes of "second", so a limit of 3 refuses it instead of returning
    // the first three bytes.
    EXPECT_FALSE(engine::Files::ReadLimited(target, 3, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
    // One directory entry means that neither the two successful writes nor the failed one left a
    // temporary file behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

namespace {
// Writes the float as a plain value, a vector and a list, reads the text back and answers what came back.
struct FloatTrip {
    float value = 0, vectorY = 0, listItem = 0;
    bool loaded = false;
};
// Stops at the first failure with loaded false, so callers must check loaded before they trust the
// other fields.
FloatTrip RoundTrip(float value) {
    Database db;
    db.SetValue<float>("T", "E", "value", value);
    Database read;
    FloatTrip trip;
    trip.loaded = read.LoadFromText(db.ToText());
    if (!trip.loaded) return trip;
    trip.value = read.GetValue<float>("T", "E", "value").value_or(-1.0f);
    // The record fields' forms: a vector and a list, through their text.
    nlohmann::json vector, list;
    // The value sits between two zeros, so a component read from the wrong place shows up for any
    // non-zero input.
    engine::storage::Put(vector, glm::vec3(0.0f, value, 0.0f));
    engine::storage::Put(list, std::vector<float>{value});
    glm::vec3 vectorRead(-1.0f);
    std::vector<float> listRead;
    std::string error;
    // Dumping and parsing again forces the numbers through text; handing the node over directly
    // would skip the formatting under test. The one flag now covers all three forms.
    trip.loaded = engine::storage::Take(nlohmann::json::parse(vector.dump()), vectorRead, error) &&
                  engine::storage::Take(nlohmann::json::parse(list.dump()), listRead, error) &&
                  listRead.size() == 1;
    trip.vectorY = vectorRead.y;
    trip.listItem = listRead.empty() ? -1.0f : listRead.front();
    return trip;
}
// Compares bytes because == treats -0.0f and 0.0f as equal, which would hide a lost sign.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

TEST_F(StorageTest, EveryFiniteFloatReadsBackEqual) {
    // Limits and awkward values: the largest, smallest normal and smallest subnormal floats, both
    // zeros, and numbers without an exact binary form. 16777217 is 2^24 + 1, which a float cannot
    // hold, so the literal is already rounded to 16777216.
    const float edges[] = {std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           std::nextafter(std::numeric_limits<float>::max(), 0.0f),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           -std::numeric_limits<float>::denorm_min(),
                           -0.0f,
                           0.0f,
                           1.0f / 3.0f,
                           2.99f,
                           16777217.0f,
                           3.4028235e38f,
                           1e-38f};
    for (const float value : edges) {
        const FloatTrip trip = RoundTrip(value);
        ASSERT_TRUE(trip.loaded) << value;
        EXPECT_TRUE(SameBits(trip.value, value)) << value << " read back as " << trip.value;
        EXPECT_TRUE(SameBits(trip.vectorY, value)) << value << " in a vector read back as " << trip.vectorY;
        EXPECT_TRUE(SameBits(trip.listItem, value)) << value << " in a list read back as " << trip.listItem;
    }
    // A spread of bit patterns over every exponent.
    uint32_t bits = 0x9E3779B9u;
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        // A linear congruential step; unsigned overflow wraps by definition, so the fixed seed
        // gives the same bit patterns on each run.
        bits = bits * 1664525u + 1013904223u;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // Patterns with all exponent bits set are infinities or NaNs, about 1 in 256. Roughly 78
        // of the 20000 are skipped, which leaves the count well above the 19000 demanded below.
        if (!std::isfinite(value)) continue;
        const FloatTrip trip = RoundTrip(value);
        ASSERT_TRUE(trip.loaded) << value;
        ASSERT_TRUE(SameBits(trip.value, value)) << value << " read back as " << trip.value;
        ++checked;
    }
    EXPECT_GT(checked, 19000);
    // Beyond what rounds to the largest float the reader still refuses.
    Database read;
    EXPECT_FALSE(read.LoadFromText(
        R"({"format":"grocella-storage","version":1,"tables":{"T":{"E":{"v":{"type":"float","value":3.41e38}}}}})"));
}

TEST_F(StorageTest, NonFiniteFloatsAreLoggedAndKeepThePreviousValue) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (const float value : bad) {
        Database db;
        db.SetValue<float>("T", "E", "dollars", 12.5f);
        engine::LogCapture capture;
        db.SetValue<float>("T", "E", "dollars", value);
        EXPECT_EQ(db.GetValue<float>("T", "E", "dollars"), 12.5f);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "T/E/dollars"), 1) << value;

        // A value set behind the database's back: logged at the write, the file still reads.
        db.Get<engine::FloatValue>("T", "E", "dollars")->value = value;
        const std::string text = db.ToText();
        EXPECT_GE(capture.Count(engine::LogLevel::Error, "not finite"), 1);
        Database read;
        ASSERT_TRUE(read.LoadFromText(text)) << read.lastError();
    }
    // Inside an array the element keeps what the node held before.
    nlohmann::json node = nlohmann::json::array({1.5, 2.5, 3.5});
    // Put writes into the existing node: 4 and 6 replace their elements, while the NaN leaves the
    // old 2.5 in the middle.
    engine::storage::Put(node, glm::vec3(4.0f, std::numeric_limits<float>::quiet_NaN(), 6.0f));
    EXPECT_EQ(node, nlohmann::json::array({4.0, 2.5, 6.0}));
}
