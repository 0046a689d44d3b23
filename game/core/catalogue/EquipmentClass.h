/*
 * Pairs each equipment kind with a text name by position: the value is the index into the names
 * array.
 */
#pragma once
#include "core/values/EnumNames.h"

// Kind of an equipment item; names it ("EQUIPMENT_" + name).
enum class EquipmentClass : int {
    NONE = 0,
    SQUEEZER,
    COFFEE_MACHINE,
    LID_CUP,
    PLANT_SMALL,
    TRAY,
    BLENDER,
    CUTTING_BOARD_HANDLED,
    CUTTING_BOARD,
    LANTERN,
    CAKE_HOLDER_HIGH,
    CAKE_HOLDER_LOW,
    PRICE_LIST,
    GLASS_HIGH,
    COFFEE_CUP_MEDIUM,
    COFFEE_BAGS,
    PLANT_1,
    PLANT_2,
    CRATE_DECO,
};

template <>
struct EnumTraits<EquipmentClass> {
    static constexpr std::array<std::string_view, 19> names{
        "NONE",          "SQUEEZER",   "COFFEE_MACHINE",    "LID_CUP",
        "PLANT_SMALL",   "TRAY",       "BLENDER",           "CUTTING_BOARD_HANDLED",
        "CUTTING_BOARD", "LANTERN",    "CAKE_HOLDER_HIGH",  "CAKE_HOLDER_LOW",
        "PRICE_LIST",    "GLASS_HIGH", "COFFEE_CUP_MEDIUM", "COFFEE_BAGS",
        "PLANT_1",       "PLANT_2",    "CRATE_DECO"};
};
// The last value must be one less than the 19 names. A kind added in the middle shifts the later
// values, and with them what a number in Equipment.json means.
static_assert(static_cast<int>(EquipmentClass::CRATE_DECO) == 18);
