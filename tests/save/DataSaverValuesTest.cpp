/*
 * Checks DataSaver's accessors on a loaded game: clamping, which calls write a slot at once,
 * conversion to and from text, defaults for missing values, and the timed save. SaveValuesTest
 * loads the game in SetUp, so each test starts with data present. Writes are detected through the
 * last save index, which moves one step modulo 4 per write. The last test adds recording
 * components to the scene and runs the loop to see when the timed save calls them and in what
 * order.
 */
#include <vector>

#include "tests/save/SaveFixture.h"
#include "world/store/Environment.h"
#include "world/orders/OrdersManager.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {
// Both recorders append to this one list, so it shows their order relative to each other. It
// outlives a single test, so a test has to clear it before use.
std::vector<std::string>& Stored() {
    static std::vector<std::string> stored;
    return stored;
}

// Stand-ins that record when the timed save asks them to store their state.
class RecordingOrders : public OrdersManager {
public:
    // The suffix tells a forced call from a plain one, so the test can see that the timed save
    // does not ask for a further write.
    void SaveData(bool force) override { Stored().push_back(force ? "orders+write" : "orders"); }
};
class RecordingEnvironment : public Environment {
public:
    void SaveData(bool force) override { Stored().push_back(force ? "environment+write" : "environment"); }
};
}  // namespace

class SaveValuesTest : public SaveTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first because it provides the saver used on the next line.
        SaveTest::SetUp();
        saver->LoadData(false);
    }
};

TEST_F(SaveValuesTest, CurrencyOperationsClampAtZeroAndWrite) {
    const struct {
        const char* name;
        void (*operation)(DataSaver&);
        float dollars;
        int premium;
    } cases[] = {
        {"dollars 5 decreased by 7", [](DataSaver& s) { s.DecreaseDollars(7); }, 0, 3},
        {"dollars 5 increased by -7", [](DataSaver& s) { s.IncreaseDollars(-7); }, 0, 3},
        {"dollars 5 increased by 2.5", [](DataSaver& s) { s.IncreaseDollars(2.5f); }, 7.5f, 3},
        {"premium 3 decreased by 5", [](DataSaver& s) { s.DecreasePremium(5); }, 5, 0},
        {"premium 3 increased by -5", [](DataSaver& s) { s.IncreasePremium(-5); }, 5, 0},
        {"premium 3 increased by 4", [](DataSaver& s) { s.IncreasePremium(4); }, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from 5 dollars and 3 premium. Setting them in the database
        // writes no slot, so the index read next counts only the operation. Decreasing by 7 would
        // give -2 and is clamped to 0; a negative increase must be clamped the same way.
        saver->Data().SetValue<float>("PlayerData", "Player", "Dollars", 5);
        saver->Data().SetValue<int>("PlayerData", "Player", "Premium", 3);
        const int before = DataSaver::GetLastSaveIndex();
        c.operation(*saver);
        EXPECT_FLOAT_EQ(saver->GetDollars(), c.dollars);
        EXPECT_EQ(saver->GetPremium(), c.premium);
        // Exactly one write per operation, even when the result was clamped.
        EXPECT_EQ(DataSaver::GetLastSaveIndex(), (before + 1) % 4);
    }
    // The last case changed only the premium, so 5 dollars are left: the exact amount is enough, a
    // cent more is not.
    EXPECT_TRUE(saver->HasEnoughMoney(5));
    EXPECT_FALSE(saver->HasEnoughMoney(5.01f));
}

TEST_F(SaveValuesTest, WritingAccessorsWriteAndPlainSettersDoNot) {
    const struct {
        const char* name;
        void (*operation)(DataSaver&);
        bool writes;
    } cases[] = {
        {"IncreaseCheckouts", [](DataSaver& s) { s.IncreaseCheckouts(); }, true},
        {"SetProductPrice", [](DataSaver& s) { s.SetProductPrice(3, 1.5f); }, true},
        {"SetLicenseUnlocked", [](DataSaver& s) { s.SetLicenseUnlocked(4); }, true},
        {"IncreaseStoreLevel", [](DataSaver& s) { s.IncreaseStoreLevel(); }, true},
        {"IncreaseTutorialStep", [](DataSaver& s) { s.IncreaseTutorialStep(); }, true},
        {"SetTutorialStep", [](DataSaver& s) { s.SetTutorialStep(6); }, true},
        {"IncreaseStoreEnlargements", [](DataSaver& s) { s.IncreaseStoreEnlargements(); }, true},
        {"IncreaseGameRuns", [](DataSaver& s) { s.IncreaseGameRuns(); }, true},
        {"IncreaseOrders", [](DataSaver& s) { s.IncreaseOrders(2); }, true},
        {"SetConversionValue with save", [](DataSaver& s) { s.SetConversionValue(3, true); }, true},
        {"SetConversionValue", [](DataSaver& s) { s.SetConversionValue(3, false); }, false},
        {"SetShopOpen", [](DataSaver& s) { s.SetShopOpen(true); }, false},
        {"SetDayTime", [](DataSaver& s) { s.SetDayTime(100); }, false},
        {"SetDayNumber", [](DataSaver& s) { s.SetDayNumber(4); }, false},
        {"SaveExitTime", [](DataSaver& s) { s.SaveExitTime(); }, false},
        {"IncreaseReviewAsks", [](DataSaver& s) { s.IncreaseReviewAsks(); }, false},
        {"SetMusicOff", [](DataSaver& s) { s.SetMusicOff(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = DataSaver::GetLastSaveIndex();
        c.operation(*saver);
        EXPECT_EQ(DataSaver::GetLastSaveIndex() != before, c.writes);
        // A plain setter does not even mark a save as pending; its value reaches the disk with
        // whichever write comes next.
        EXPECT_FALSE(saver->HasPendingSave());
    }
    // All cases ran on the same game, so these are the combined results. The tutorial step is 6
    // because SetTutorialStep came after the increase.
    EXPECT_EQ(saver->GetCheckouts(), 1);
    EXPECT_EQ(saver->GetStoreLevel(), 1);
    EXPECT_EQ(saver->GetTutorialStep(), 6);
    EXPECT_EQ(saver->GetStoreEnlargements(), 1);
    EXPECT_EQ(saver->GetGameRuns(), 1);
    EXPECT_EQ(saver->GetOrdersDone(), 2);
    EXPECT_EQ(saver->GetConversionValue(), 3);
    EXPECT_TRUE(saver->GetShopOpen());
    EXPECT_FLOAT_EQ(saver->GetDayTime(), 100);
    EXPECT_EQ(saver->GetDayNumber(), 4);
    EXPECT_EQ(saver->GetReviewAsks(), 1);
    EXPECT_TRUE(saver->HasMusicOff());
}

TEST_F(SaveValuesTest, LicenceAlreadyPresentStillWritesAndLeavesTheListAlone) {
    saver->SetLicenseUnlocked(12);
    const int before = DataSaver::GetLastSaveIndex();
    // The licence is already in the list, so the write cannot depend on whether something changed,
    // and the list must not gain a second 12.
    saver->SetLicenseUnlocked(12);
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), (before + 1) % 4);
    // A new game owns the starter licence.
    EXPECT_EQ(saver->GetUnlockedLicenses(), (std::vector<int>{NewGame::kStarterLicense, 12}));
    EXPECT_TRUE(saver->IsLicenseUnlocked(12));
    EXPECT_FALSE(saver->IsLicenseUnlocked(13));
    // The list handed out is the stored one.
    saver->GetUnlockedLicenses().push_back(13);
    EXPECT_TRUE(saver->IsLicenseUnlocked(13));
}

TEST_F(SaveValuesTest, PricesAreWrittenInvariantAndReadWithPointOrComma) {
    saver->SetProductPrice(7, 2.99f);
    // This refers to the stored map and is not a copy: the entries edited below are the ones
    // GetProductPrice reads.
    const auto prices = saver->Data().Get<engine::TextMapValue>("PlayerData", "Player", "ProductPrices");
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->value.at("7"), "2.99");
    EXPECT_FLOAT_EQ(saver->GetProductPrice(7), 2.99f);
    const struct {
        const char* text;
        float price;
    } reads[] = {{"2,5", 2.5f}, {"3.25", 3.25f}, {"", 0}, {"abc", 0}, {"1.2.3", 0}, {"nan", 0}, {"1e999", 0}};
    // Text has to be a finite number as a whole: "1.2.3" gives 0 and not 1.2, and 1e999 is too
    // large for a float. A product without an entry, like 9, also reads as 0.
    for (const auto& r : reads) {
        prices->value["8"] = r.text;
        EXPECT_FLOAT_EQ(saver->GetProductPrice(8), r.price) << r.text;
    }
    EXPECT_FLOAT_EQ(saver->GetProductPrice(9), 0);
}

TEST_F(SaveValuesTest, LastCloseTimeRoundTripsAndBadTextReadsAsNow) {
    saver->SaveExitTime();
    const auto text = saver->Data().GetValue<std::string>("PlayerData", "Player", "LastCloseTime");
    ASSERT_TRUE(text);
    ASSERT_FALSE(text->empty());
    EXPECT_EQ(text->front(), '-');  // local kind: the top bit is set
    const engine::DateTime read = saver->GetLastCloseTime();
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Local);
    // Time passes between saving and reading, so the check allows 5 seconds instead of asking for
    // equality.
    EXPECT_LT(std::abs((engine::DateTime::Now() - read).TotalSeconds()), 5.0);
    // The last text parses as a 64-bit integer but gives no valid date, so checking the digits
    // alone would not be enough.
    for (const char* bad : {"", "yesterday", "12x", "9223372036854775807"}) {
        saver->Data().SetValue<std::string>("PlayerData", "Player", "LastCloseTime", bad);
        EXPECT_LT(std::abs((engine::DateTime::Now() - saver->GetLastCloseTime()).TotalSeconds()), 5.0) << bad;
    }
}

TEST_F(SaveValuesTest, SettingsAreAddedWithDefaultsWhenMissing) {
    saver->Data().RemoveValue("PlayerData", "Player", "Settings");
    // Reading is what adds the missing settings, as the Has check below confirms.
    EXPECT_FALSE(saver->HasMusicOff());
    EXPECT_FALSE(saver->HasSoundOff());
    EXPECT_FLOAT_EQ(saver->GetRotationSensitivity(), 1.0f);
    EXPECT_TRUE(saver->Data().Has("PlayerData", "Player", "Settings"));
    saver->SetSfxOff(true);
    saver->SetRotationSensitivity(2.5f);
    saver->SetDoubleJoystick(true);
    saver->SetLowerResolution(true);
    EXPECT_TRUE(saver->HasSoundOff());
    EXPECT_TRUE(saver->HasDoubleJoystick());
    EXPECT_TRUE(saver->HasLowerResolution());
    EXPECT_FLOAT_EQ(saver->GetRotationSensitivity(), 2.5f);
}

TEST_F(SaveValuesTest, ValueMissingFromAnOlderSaveGetsItsNewGameValue) {
    saver->Data().RemoveValue("PlayerData", "Player", "DayTime");
    LogCapture log;
    EXPECT_FLOAT_EQ(saver->GetDayTime(), NewGame::kDayTime);
    // The first read stores the default, so the second finds it and the warning is logged only
    // once.
    EXPECT_FLOAT_EQ(saver->GetDayTime(), NewGame::kDayTime);
    EXPECT_EQ(log.Count(LogLevel::Warning, "DayTime"), 1);
}

TEST_F(SaveValuesTest, PendingSaveWaitsForTheTimedSaveAndStoresOrdersThenEnvironmentFirst) {
    Stored().clear();
    loop->scene().CreateGameObject("orders")->AddComponent<RecordingOrders>();
    loop->scene().CreateGameObject("environment")->AddComponent<RecordingEnvironment>();
    const int start = DataSaver::GetLastSaveIndex();
    // Game time 10 s: a list writer without force.
    loop->Run(10, 1.0f);
    // Without force the call only marks the save as pending. The timer runs on game time from the
    // start, not from this call, so 20 more seconds are enough.
    saver->SaveBlots({}, false);
    EXPECT_TRUE(saver->HasPendingSave());
    loop->Run(19, 1.0f);  // up to 29 s
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), start);
    EXPECT_TRUE(Stored().empty());
    loop->Run(1, 1.0f);  // 30 s
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), (start + 1) % 4);
    // Orders come before the environment, and neither entry has "+write": both only store their
    // state, and the saver then writes the slot once.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"orders", "environment"}));
    EXPECT_FALSE(saver->HasPendingSave());
    // A forced write does not move the timer: the next pending save waits for 60 s.
    saver->IncreaseCheckouts();
    saver->SaveBlots({}, false);
    // The game time goes from 30 s to 59 s, one second before the next timed save.
    loop->Run(29, 1.0f);
    EXPECT_TRUE(saver->HasPendingSave());
    loop->Run(1, 1.0f);
    EXPECT_FALSE(saver->HasPendingSave());
}
