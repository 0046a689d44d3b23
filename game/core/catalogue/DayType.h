#pragma once
#include "core/values/EnumNames.h"

// Weekday of a game day: the day number modulo 7.
enum class DayType : int {
    Monday = 0,
    Tuesday = 1,
    Wednesday = 2,
    Thursday = 3,
    Friday = 4,
    Saturday = 5,
    Sunday = 6,
};

template <>
struct EnumTraits<DayType> {
    static constexpr std::array<std::string_view, 7> names{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                           "Friday", "Saturday", "Sunday"};
};

// Weekday of a day number.
constexpr DayType DayTypeOf(unsigned int dayNumber) {
    return static_cast<DayType>(dayNumber % 7);
}
