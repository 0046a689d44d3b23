/*
 * Lists the mountings and their names in value order. NONE is 4 here, so a zero value means
 * HANGING.
 */
#pragma once
#include "core/values/EnumNames.h"

// How a piece of equipment is mounted.
enum class EquipmentType : int {
    HANGING = 0,
    STANDING = 1,
    CEILING = 2,
    TABLEWARE = 3,
    NONE = 4,
};

template <>
struct EnumTraits<EquipmentType> {
    static constexpr std::array<std::string_view, 5> names{"HANGING", "STANDING", "CEILING", "TABLEWARE",
                                                           "NONE"};
};
