/*
 * Numbers the spot layouts and gives their text names through EnumTraits.
 */
#pragma once
#include "core/values/EnumNames.h"

// Spot layouts of shelves and boxes (columns x rows x levels, ring sizes); a product lists the ones it fits.
enum class ShelfPlacingType : int {
    // The later values count up from here, so a layout inserted in the middle renumbers those
    // after it.
    IDENTITY = 0,
    FRONT_4x3x1,
    FRONT_2x2x3,
    FRONT_3x2x1,
    FRONT_6x2x1,
    FRONT_4x2x1,
    FRONT_5x1x2,
    CIRCLE_13x1,
    CIRCLE_11x1,
    CIRCLE_5x3,
    CIRCLE_5x2,
    CIRCLE_3x1,
    BOX_3x2x1,
    BOX_3x3x1,
    BOX_4x2x1,
    BOX_4x3x1,
    FLOW_3x3x2,
    LOOSE_CIRCLE_3x1,
    LOOSE_CIRCLE_5x1,
    FLOW_4x3x2,
    FLOW_4x3x3,
    CUSTOM_LAYOUT,
};

template <>
struct EnumTraits<ShelfPlacingType> {
    // Names follow the enum order, for example index 13 is BOX_3x3x1. Too few names would still
    // compile and leave empty ones at the end.
    static constexpr std::array<std::string_view, 22> names{
        "IDENTITY",         "FRONT_4x3x1", "FRONT_2x2x3", "FRONT_3x2x1",  "FRONT_6x2x1", "FRONT_4x2x1",
        "FRONT_5x1x2",      "CIRCLE_13x1", "CIRCLE_11x1", "CIRCLE_5x3",   "CIRCLE_5x2",  "CIRCLE_3x1",
        "BOX_3x2x1",        "BOX_3x3x1",   "BOX_4x2x1",   "BOX_4x3x1",    "FLOW_3x3x2",  "LOOSE_CIRCLE_3x1",
        "LOOSE_CIRCLE_5x1", "FLOW_4x3x2",  "FLOW_4x3x3",  "CUSTOM_LAYOUT"};
};
// Catches an added or removed value, but not two names in swapped order.
static_assert(static_cast<int>(ShelfPlacingType::CUSTOM_LAYOUT) == 21);
