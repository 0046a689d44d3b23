#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "core/save/DataSaver.h"
#include "engine/platform/storage/Database.h"

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(GROCELLA_ASSETS_DIR).parent_path() / "tests" / "save" / "fixtures";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Saves written by the game before (a new game's slot; a store with furniture, stocked shelves, boxes,
// escaped and non-ASCII names and the float range's ends) still load, and writing them again gives the same
// bytes: the file format and every stored name stay as they were.
TEST(SaveFormat, EarlierSavesLoadAndWriteBackUnchanged) {
    struct Case {
        const char* file;
        size_t values;
    };
    const Case cases[] = {{"NewGameSave-v1.json", 18}, {"StoreSave-v1.json", 34}};
    for (const Case& c : cases) {
        const std::string text = ReadFile(kFixtures / c.file);
        ASSERT_FALSE(text.empty()) << c.file;
        engine::Database db;
        ASSERT_TRUE(db.LoadFromText(text)) << c.file << ": " << db.lastError();
        EXPECT_EQ(db.ValueCount(), c.values) << c.file;
        EXPECT_EQ(db.ToText(), text) << c.file;
    }
}

// What the store save holds reads back as the records and values that were written.
TEST(SaveFormat, StoreSaveReadsIntoItsRecords) {
    using namespace SaveKeys;
    engine::Database db;
    ASSERT_TRUE(db.LoadFromText(ReadFile(kFixtures / "StoreSave-v1.json"))) << db.lastError();
    const auto shelf = db.Get<ShelfRecord>(ShelvesTable, ShelvesEntry, ShelfPrefix + std::string("2"));
    ASSERT_TRUE(shelf);
    ASSERT_EQ(shelf->Products.size(), 4u);
    EXPECT_EQ(shelf->Products[3].productDataId, 6);
    EXPECT_EQ(shelf->Products[3].shelfIndex, 3);
    const auto piece =
        db.Get<FurnitureRecord>(FurnitureTable, FurnitureEntry, FurniturePrefix + std::string("1"));
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Comment, "Caf\xc3\xa9 \"corner\"\\\n\x01");
    EXPECT_FLOAT_EQ(piece->FurnitureRotation.y, 90.0f);
    const auto box = db.Get<CardboxRecord>(CardboxesTable, CardboxesEntry, CardboxPrefix + std::string("2"));
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->Position.x, 0.6f);
    EXPECT_EQ(db.GetValue<float>("Extremes", "Numbers", "Largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(db.GetValue<float>("Extremes", "Numbers", "Smallest"),
              std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(db.GetValue<int>("Extremes", "Numbers", "MinInt"), std::numeric_limits<int>::min());
    EXPECT_EQ(db.GetValue<std::string>("Extremes", "Names \xe2\x82\xac", "Tab\tKey"),
              "\xe5\x95\x86\xe5\xba\x97");
}
