/*
 * Does calendar and time-zone arithmetic on 64-bit tick counts. Dates pass through a day count
 * relative to 1970, which the civil-date helpers convert both ways, and zone offsets come from the
 * C library's localtime_r. The constructor clamps ticks to the supported range, so code that must
 * report a bad value checks it before constructing. UtcNow is the one reader of the system clock,
 * and Now derives from it, so freezing one freezes both.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
// MaxTicks lies below 2^62, which leaves the top two bits of the binary form free for the kind.
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kTicksMask = kTicksCeiling - 1;
constexpr uint64_t kLocalMask = uint64_t{1} << 63;
constexpr int64_t kDaysToUnixEpoch = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Rounds toward negative infinity where C++ division truncates: -7 / 2 gives -4, not -3. Times
// before 1970 need this.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Offset of the machine's time zone, in ticks, at the given universal instant.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    const time_t seconds =
        static_cast<time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// Offset to take a local wall-clock time to universal time; two rounds settle it at a zone change.
int64_t LocalOffsetAtLocal(int64_t localTicks) {
    // The first round reads the local time as if it were universal. If a zone goes from +1 h to +2
    // h at 01:00 universal time, local 01:30 first finds +2 h; the second round looks at 23:30 the
    // day before and finds the right +1 h.
    int64_t offset = LocalOffsetAtUtc(localTicks);
    offset = LocalOffsetAtUtc(localTicks - offset);
    return offset;
}

int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Days since 1970-01-01 of a civil date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so that the leap day comes last and the month formula needs no
    // special case. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 0 gives doe 135080, yoe 369, doy 306 and
    // mp 10, hence January 1; the year is 369 + 1600, plus 1 because January belongs to the next
    // calendar year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * TicksPerSecond;
    // NaN and infinity become a zero span; finite values too large for 64 bits stop at the limits
    // below, since llround has no defined result for them.
    if (!std::isfinite(ticks)) return {0};
    if (ticks >= 9.2e18) return {INT64_MAX};
    if (ticks <= -9.2e18) return {INT64_MIN};
    return {static_cast<int64_t>(std::llround(ticks))};
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    static constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDaysInMonth[month - 1] ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The table allows 29 days in February for any year; this rejects them in common years such as
    // 1900, but not in 2000.
    if (month == 2 && day == 29 && !leap) return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
    const int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime(seconds * TimeSpan::TicksPerSecond, kind);
}

namespace {
std::optional<DateTime>& FrozenUtcNow() {
    static std::optional<DateTime> frozen;
    return frozen;
}
}  // namespace

void DateTime::FreezeUtcNow(std::optional<DateTime> instant) {
    FrozenUtcNow() = instant;
}

DateTime DateTime::UtcNow() {
    // The frozen value is returned as it was given, kind included.
    if (FrozenUtcNow()) return *FrozenUtcNow();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds to ticks of 100 ns each.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    int y, m, d;
    // ticks_ is never negative, so plain division gives whole days since 0001-01-01; the
    // subtraction rebases them to 1970.
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysToUnixEpoch, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysToUnixEpoch, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysToUnixEpoch, y, m, d);
    return d;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ticks_ - LocalOffsetAtLocal(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalOffsetAtUtc(ticks_), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // With an offset of +1 h, local 00:30 on the first day is 30 minutes before zero and is
        // stored as 2^62 minus 30 minutes.
        int64_t utc = ticks_ - LocalOffsetAtLocal(ticks_);
        // Just after 0001-01-01 local time can be before the start of universal time; wrap like the reader.
        if (utc < 0) utc += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
    }
    if (kind_ == DateTimeKind::Utc) return ticks_ | kTicksCeiling;
    return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    if (static_cast<uint64_t>(data) & kLocalMask) {
        int64_t utc = data & kTicksMask;
        // Undoes that wrap: values within a day of 2^62 lie far above MaxTicks, so they can only
        // stand for negative times.
        if (utc > kTicksCeiling - TimeSpan::TicksPerDay) utc -= kTicksCeiling;
        int64_t local = utc + LocalOffsetAtUtc(utc);
        // A zone further west than the writer's can put the result before tick 0; adding a whole
        // day keeps the time of day.
        if (local < 0) local += TimeSpan::TicksPerDay;
        if (local < 0 || local > MaxTicks) return std::nullopt;
        return DateTime(local, DateTimeKind::Local);
    }
    const int64_t ticks = data & kTicksMask;
    // Checked here because the constructor would clamp the value without a word.
    if (ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, (data & kTicksCeiling) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToString() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysToUnixEpoch, y, m, d);
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(),
                  Second());
    return buffer;
}

TimeSpan operator-(const DateTime& a, const DateTime& b) {
    // If either side is local, both are converted, and an unspecified one then counts as local.
    // Otherwise the raw ticks are subtracted.
    const bool convert = a.kind_ == DateTimeKind::Local || b.kind_ == DateTimeKind::Local;
    const int64_t ta = convert ? a.ToUniversalTime().ticks_ : a.ticks_;
    const int64_t tb = convert ? b.ToUniversalTime().ticks_ : b.ticks_;
    return {ta - tb};
}

}  // namespace engine
