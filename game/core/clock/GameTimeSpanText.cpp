/*
 * Turns a span into localized text of days, hours and minutes, with the format text cached per
 * language.
 */
#include "core/values/GameTimeSpan.h"

#include "engine/localization/Localization.h"
#include "ui/localization/LocalizationManager.h"

// The localized text of a span.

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

const std::string& GameTimeSpan::TimeString() {
    TimeStringCache& cache = Cache();
    if (!cache.subscribed) {
        // Registered once for the program's life; it just marks the text stale, and the next call
        // fetches it again.
        LocalizationManager::LanguageDidChanged.Add([] { Cache().valid = false; });
        cache.subscribed = true;
    }
    if (!cache.valid) {
        cache.text = LocalizationManager::GetLocalizedString("UI_GAME_TIME_SPAN_FMT", false, {});
        cache.valid = true;
    }
    // The reference points into the cache, so its content changes with the language.
    return cache.text;
}

std::string GameTimeSpan::ToLocalizedString() const {
    return Format(TimeString());
}

std::string GameTimeSpan::Format(const std::string& format) const {
    // Seconds are cut off, not rounded: 1 day and 7439 s is 93839 s, or 1563 minutes, which gives
    // 1, 2 and 3. A negative span gives negative parts.
    const long long totalMinutes = static_cast<long long>(std::trunc(AsTimeSpan().count() / 60.0));
    const int days = static_cast<int>(totalMinutes / (24 * 60));
    const int hours = static_cast<int>((totalMinutes / 60) % 24);
    const int minutes = static_cast<int>(totalMinutes % 60);
    return engine::Localization::Format(format, {days, hours, minutes});
}
