#include "core/clock/GameTimeSpan.h"

#include <cmath>

const GameTimeSpan GameTimeSpan::Zero{0, 0.0f};

GameTimeSpan::GameTimeSpan(Duration duration) {
    const double total = duration.count();
    Day = static_cast<int>(std::trunc(total / kSecondsPerDay));
    DayTime = static_cast<float>(total) - static_cast<float>(Day * kSecondsPerDay);
}

GameTimeSpan::Duration GameTimeSpan::AsTimeSpan() const {
    return Duration(static_cast<double>(DayTime) + static_cast<double>(Day) * kSecondsPerDay);
}

std::string GameTimeSpan::Format(const std::string& format) const {
    const long long totalMinutes = static_cast<long long>(std::trunc(AsTimeSpan().count() / 60.0));
    const long long days = totalMinutes / (24 * 60);
    const long long hours = (totalMinutes / 60) % 24;
    const long long minutes = totalMinutes % 60;
    const std::string values[] = {std::to_string(days), std::to_string(hours), std::to_string(minutes)};
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '2') {
            out += values[format[i + 1] - '0'];
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}
