#pragma once
#include "core/values/EnumNames.h"

// Whether the store's day runs or it is night.
enum class DayStateType : int {
    Day = 0,
    Night = 1,
};

template <>
struct EnumTraits<DayStateType> {
    static constexpr std::array<std::string_view, 2> names{"Day", "Night"};
};
