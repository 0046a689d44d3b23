#pragma once
#include <array>
#include <string_view>

#include "core/values/EnumNames.h"

// The consumable tools of the items tab.
enum class StoreItemType : int {
    Mop = 0,
};

template <>
struct EnumTraits<StoreItemType> {
    static constexpr std::array<std::string_view, 1> names{"Mop"};
};
