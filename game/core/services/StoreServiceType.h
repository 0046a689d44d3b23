#pragma once
#include <array>
#include <string_view>

#include "core/values/EnumNames.h"

// Instant services act once when bought; time-based ones run for a game time and cannot be bought meanwhile.
enum class StoreServiceType : int {
    Instant = 0,
    TimeBasedService = 1,
};

template <>
struct EnumTraits<StoreServiceType> {
    static constexpr std::array<std::string_view, 2> names{"Instant", "TimeBasedService"};
};
