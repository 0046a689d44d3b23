#include "core/values/GameTimeSpan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

// The value itself; its localized text is in GameTimeSpanText.cpp, so that the save records that hold spans
// need no localization.

const GameTimeSpan GameTimeSpan::Zero{0, 0.0f};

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

void to_json(nlohmann::json& out, const GameTimeSpan& span) {
    out = nlohmann::json{{"Day", span.Day}, {"DayTime", span.DayTime}};
}

void from_json(const nlohmann::json& in, GameTimeSpan& span) {
    span = GameTimeSpan::Zero;
    if (!in.is_object()) return;
    if (const auto day = in.find("Day"); day != in.end() && day->is_number_integer())
        span.Day = day->get<int>();
    if (const auto time = in.find("DayTime"); time != in.end() && time->is_number())
        span.DayTime = time->get<float>();
}
