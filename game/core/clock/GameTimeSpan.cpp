#include "core/clock/GameTimeSpan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/localization/Localization.h"
#include "ui/localization/LocalizationManager.h"

const GameTimeSpan GameTimeSpan::Zero{0, 0.0f};

namespace {

// The localized format text, made on first use and again after every change of language.
struct TimeStringCache {
    std::string text;
    bool valid = false;
    bool subscribed = false;
};

TimeStringCache& Cache() {
    static TimeStringCache cache;
    return cache;
}

}  // namespace

GameTimeSpan::GameTimeSpan(Duration duration) {
    const double total = duration.count();
    // Whole days within the range of the day counter; their seconds in 64 bits (past 24855 days they no
    // longer fit an int), the remainder taken in double before it becomes the float of the day time.
    const double days = std::trunc(total / kSecondsPerDay);
    Day = static_cast<int>(std::clamp(days, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max())));
    const int64_t daySeconds = static_cast<int64_t>(Day) * kSecondsPerDay;
    DayTime = static_cast<float>(total - static_cast<double>(daySeconds));
}

GameTimeSpan::Duration GameTimeSpan::AsTimeSpan() const {
    return Duration(static_cast<double>(DayTime) + static_cast<double>(Day) * kSecondsPerDay);
}

const std::string& GameTimeSpan::TimeString() {
    TimeStringCache& cache = Cache();
    if (!cache.subscribed) {
        LocalizationManager::LanguageDidChanged.Add([] { Cache().valid = false; });
        cache.subscribed = true;
    }
    if (!cache.valid) {
        cache.text = LocalizationManager::GetLocalizedString("UI_GAME_TIME_SPAN_FMT", false, {});
        cache.valid = true;
    }
    return cache.text;
}

std::string GameTimeSpan::ToLocalizedString() const {
    return Format(TimeString());
}

std::string GameTimeSpan::Format(const std::string& format) const {
    const long long totalMinutes = static_cast<long long>(std::trunc(AsTimeSpan().count() / 60.0));
    const int days = static_cast<int>(totalMinutes / (24 * 60));
    const int hours = static_cast<int>((totalMinutes / 60) % 24);
    const int minutes = static_cast<int>(totalMinutes % 60);
    return engine::Localization::Format(format, {days, hours, minutes});
}
