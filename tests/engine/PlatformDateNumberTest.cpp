/*
 * Covers the platform helpers for dates, number text, preferences, the data folder and unique ids.
 * Several of them depend on process-wide state, namely the TZ and XDG_DATA_HOME variables and the
 * chosen data folder, so tests that change it put it back before they end. Parsing and date
 * building return an optional, and bad input is expected to give an empty one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Preferences.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::Invariant;

namespace {
// Runs a test body in a fixed time zone and restores the previous one.
class ZoneScope {
public:
    // Copies the old value before setenv, which may invalidate the pointer getenv returned. The
    // flag tells an unset variable from an empty one, so the destructor can unset it again.
    explicit ZoneScope(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its zone data until tzset makes it read TZ again.
        tzset();
    }
    ~ZoneScope() {
        if (hadOld_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool hadOld_ = false;
    std::string old_;
};
}  // namespace

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::FromParts(1, 1, 1, 0, 0, 0, DateTimeKind::Utc)->Ticks(), 0);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)->Ticks(), DateTime::UnixEpochTicks);
    const auto date = DateTime::FromParts(2024, 2, 29, 13, 45, 10, DateTimeKind::Utc);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->ToString(), "2024-02-29 13:45:10");
    // 2024 is a leap year and 2023 is not, so the same day that passed above is refused here.
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(DateTime::FromParts(2023, 13, 1, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTime, BinaryFormKeepsTheKindAndTheInstant) {
    ZoneScope zone("Europe/Berlin");
    const DateTime local = *DateTime::FromParts(2025, 7, 1, 12, 0, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);  // top bits 1 0: local
    // Two bits on top hold the kind and the 62 below hold the ticks. Binary 10 is 2, and the set
    // top bit is what makes the signed value negative.
    EXPECT_EQ((static_cast<uint64_t>(binary) >> 62), 2u);
    // The low bits hold universal ticks: 10:00 UTC in summer time.
    EXPECT_EQ(binary & ((int64_t{1} << 62) - 1),
              DateTime::FromParts(2025, 7, 1, 10, 0, 0, DateTimeKind::Utc)->Ticks());
    const auto back = DateTime::FromBinary(binary);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*back, local);

    const DateTime utc = *DateTime::FromParts(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->Ticks(), utc.Ticks());
    // With both top bits clear the value is plain ticks of no stated kind.
    EXPECT_EQ(DateTime::FromBinary(12345)->Kind(), DateTimeKind::Unspecified);
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
    // Just after year one in a zone east of universal time: the stored universal ticks wrap and read back.
    const DateTime early = *DateTime::FromParts(1, 1, 1, 0, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary())->Ticks(), early.Ticks());
}

TEST(DateTime, TimeBetweenLocalInstantsIgnoresDaylightSaving) {
    ZoneScope zone("Europe/Berlin");
    // The clocks go forward at 02:00 on 2025-03-30: 01:00 to 04:00 local is two real hours.
    const DateTime before = *DateTime::FromParts(2025, 3, 30, 1, 0, 0, DateTimeKind::Local);
    const DateTime after = *DateTime::FromParts(2025, 3, 30, 4, 0, 0, DateTimeKind::Local);
    // The clock readings alone are 10800 seconds apart. The difference is taken between the
    // instants, so the skipped hour drops out.
    EXPECT_DOUBLE_EQ((after - before).TotalSeconds(), 7200.0);
    const DateTime now = DateTime::Now();
    // Compares a local date with a universal one. Berlin is at least an hour ahead, so comparing
    // clock readings would miss by 3600 or more; the two seconds allow for the time between the
    // calls.
    EXPECT_LT(std::abs((now - DateTime::UtcNow()).TotalSeconds()), 2.0);
}

TEST(Invariant, FormatsShortestAndParsesStrictly) {
    EXPECT_EQ(Invariant::Format(2.99f), "2.99");
    EXPECT_EQ(Invariant::Format(0.1f), "0.1");
    EXPECT_EQ(Invariant::Format(100.0f), "100");
    // The smallest int64 is written as a subtraction because its digits without the sign do not
    // fit the type.
    EXPECT_EQ(Invariant::Format(int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
    const struct {
        const char* text;
        bool comma;
        // Empty means the text is refused. With comma set, a comma may stand as the decimal mark,
        // but "1,2.3" with both marks fails. 1e39 is refused because a float ends near 3.4e38.
        std::optional<float> value;
    } cases[] = {
        {"2.99", false, 2.99f}, {" 2.5 ", false, 2.5f},  {"+1", false, 1.0f}, {"-0.25", false, -0.25f},
        {"2,99", false, {}},    {"2,99", true, 2.99f},   {"1.2.3", true, {}}, {"1,2.3", true, {}},
        {"", false, {}},        {"abc", false, {}},      {"inf", false, {}},  {"nan", false, {}},
        {"1e39", false, {}},    {"1e3", false, 1000.0f}, {"0x10", false, {}}, {"3 4", false, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Invariant::ParseFloat(c.text, c.comma), c.value) << c.text;
    EXPECT_EQ(Invariant::ParseInt("42"), 42);
    // This is 2 to the 32nd; a parser that wrapped would return 0 instead of refusing.
    EXPECT_FALSE(Invariant::ParseInt("4294967296"));
    EXPECT_FALSE(Invariant::ParseInt("4.0"));
    EXPECT_EQ(Invariant::ParseInt64("-8070450532247928832"), int64_t{-8070450532247928832});
}

TEST(Invariant, RoundsHalfToEven) {
    const struct {
        double in, out;
    } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {-0.5, -0.0},
                 {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) EXPECT_EQ(Invariant::RoundHalfToEven(c.in), c.out) << c.in;
    // 1.125 is exactly 112.5 hundredths and goes down to the even 112. The next case, at 113.5,
    // goes up to 114, which is even too.
    EXPECT_DOUBLE_EQ(Invariant::RoundHalfToEven(1.125, 2), 1.12);
    EXPECT_DOUBLE_EQ(Invariant::RoundHalfToEven(1.135, 2), 1.14);
}

TEST(Preferences, PersistTypedValuesAndSetADamagedFileAside) {
    // The process id in the name keeps runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("grocella-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::DataFolder::Set(folder);
    EXPECT_EQ(engine::Preferences::GetInt("missing", 5), 5);
    EXPECT_TRUE(engine::Preferences::SetInt("i", 3));
    EXPECT_TRUE(engine::Preferences::SetFloat("f", 0.5f));
    EXPECT_TRUE(engine::Preferences::SetString("s", "text"));
    // No temporary file may be left once the setters have returned.
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.tmp"));
    // Read back from the file by pointing the folder away and back.
    engine::DataFolder::Set(folder / "elsewhere");
    // Values belong to the folder they were saved in. The empty answer here shows that what is
    // read after switching back does not come from memory.
    EXPECT_FALSE(engine::Preferences::HasKey("i"));
    engine::DataFolder::Set(folder);
    EXPECT_EQ(engine::Preferences::GetInt("i"), 3);
    EXPECT_EQ(engine::Preferences::GetFloat("f"), 0.5f);
    EXPECT_EQ(engine::Preferences::GetString("s"), "text");
    EXPECT_EQ(engine::Preferences::GetInt("s", -1), -1);  // another type reads as the default
    EXPECT_TRUE(engine::Preferences::DeleteKey("i"));
    EXPECT_FALSE(engine::Preferences::HasKey("i"));

    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the folder changes.
    std::ofstream(folder / "preferences.json", std::ios::trunc) << "{\"values\": [truncated";
    engine::DataFolder::Set(folder / "elsewhere");
    engine::DataFolder::Set(folder);
    // Opened only after the folder switch, and still the error is counted: the file is read at the
    // first question, not when the folder is set.
    engine::LogCapture log;
    EXPECT_EQ(engine::Preferences::GetInt("i", 9), 9);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "damaged"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.rejected"));
    // Goes back to the default folder first, so nothing later points into the one being removed.
    engine::DataFolder::Set({});
    std::filesystem::remove_all(folder);
}

TEST(DataFolder, DefaultsToTheXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string kept = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    // An empty path drops the folder set before, and the default is worked out from the
    // environment again.
    engine::DataFolder::Set({});
    EXPECT_EQ(engine::DataFolder::Path(), std::filesystem::path("/tmp/xdg-test/grocella"));
    // The XDG rules have relative paths ignored, so the folder keeps its name but must lie
    // somewhere else.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    engine::DataFolder::Set({});
    EXPECT_EQ(engine::DataFolder::Path().filename(), "grocella");
    EXPECT_NE(engine::DataFolder::Path(), std::filesystem::path("relative/ignored/grocella"));
    if (old) {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    // Repeated after the variable is restored, so that no default taken from the test values
    // remains.
    engine::DataFolder::Set({});
}

TEST(Guid, NewTextsAreWellFormedAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = engine::Guid::NewText();
        EXPECT_TRUE(engine::Guid::IsValidText(text)) << text;
        // In the 8-4-4-4-12 layout, index 14 opens the third group and holds the version, 4 for
        // random ids. Index 19 opens the fourth group and holds the variant, one of 8, 9, a or b.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
    // In turn: empty, too short, a last digit that is not hexadecimal, and digits without hyphens.
    for (const char* bad :
         {"", "9f2c", "9f2c0000-0000-4000-8000-00000000000g", "9f2c0000000040008000000000000000ab"})
        EXPECT_FALSE(engine::Guid::IsValidText(bad)) << bad;
}
