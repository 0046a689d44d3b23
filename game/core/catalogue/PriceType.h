#pragma once
#include "core/values/EnumNames.h"

// Currency of a store service's price.
enum class PriceType : int {
    Money = 0,
    Premium = 1,
};

template <>
struct EnumTraits<PriceType> {
    static constexpr std::array<std::string_view, 2> names{"Money", "Premium"};
};
