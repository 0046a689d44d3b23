#pragma once
#include <chrono>
#include <string>

#include <nlohmann/json_fwd.hpp>

// A game instant or duration: whole days and the seconds within the day (0 to 86400).
struct GameTimeSpan {
    using Duration = std::chrono::duration<double>;
    static constexpr int kSecondsPerDay = 86400;

    int Day = 0;
    float DayTime = 0;

    constexpr GameTimeSpan() = default;
    constexpr GameTimeSpan(int day, float dayTime) : Day(day), DayTime(dayTime) {}
    // Splits a duration into whole days and the seconds left over.
    explicit GameTimeSpan(Duration duration);

    static const GameTimeSpan Zero;

    Duration AsTimeSpan() const;
    // The localized "UI_GAME_TIME_SPAN_FMT" text, made on first use and again after a change of language.
    static const std::string& TimeString();
    // TimeString filled with the days, hours (0-23) and minutes (0-59).
    std::string ToLocalizedString() const;
    // The span written into a format text whose {0}, {1} and {2} take the days, hours and minutes.
    std::string Format(const std::string& format) const;

    bool operator==(const GameTimeSpan&) const = default;
};

// Scene and asset data write a span as {"Day": d, "DayTime": seconds}; a missing part reads as 0.
void to_json(nlohmann::json& out, const GameTimeSpan& span);
void from_json(const nlohmann::json& in, GameTimeSpan& span);
