#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A duration as a count of 100-nanosecond ticks.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400.0); }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    // Whole days, truncated toward zero.
    int64_t Days() const { return ticks / TicksPerDay; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00:00, with the kind of clock it was read from.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    DateTime(int64_t ticks, DateTimeKind kind);
    // From calendar parts; nothing when a part is out of range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind);

    static DateTime UtcNow();
    // The current local wall-clock time of the machine's time zone.
    static DateTime Now();
    // Makes UtcNow (and Now) read this instant until called with nothing, so time spans stay exact.
    static void FreezeUtcNow(std::optional<DateTime> instant);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (TimeSpan::TicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (TimeSpan::TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }

    // Local times are converted with the machine's time zone; unspecified times count as local here.
    DateTime ToUniversalTime() const;
    // Unspecified times count as universal here.
    DateTime ToLocalTime() const;

    // The 64-bit binary form: low 62 bits ticks, top two bits the kind (00 unspecified, 01 universal,
    // 10 local). A local time is stored as its universal ticks and so reads back right in any time zone.
    int64_t ToBinary() const;
    // Nothing when the ticks are out of range.
    static std::optional<DateTime> FromBinary(int64_t data);

    // "yyyy-MM-dd HH:mm:ss" for logs.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks, kind_); }
    // The time between two instants: local times are taken to universal time first, so a daylight-saving
    // change between them adds or removes nothing.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b);
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
