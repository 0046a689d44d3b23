/*
 * Pairs furniture kinds with their names by position, so LAMP_SINGLE, value 6, takes the name at
 * index 6.
 */
#pragma once
#include "core/values/EnumNames.h"

// Kind of a furniture piece; names it ("FURNITURE_" + name).
enum class FurnitureClass : int {
    NONE = 0,
    CAKE_CABINET,
    TABLE_WITH_CHAIRS,
    MENU_COLUMN,
    SHELF_1,
    SHELF_2,
    LAMP_SINGLE,
    LAMPS_ROW,
    COUNTER_BAR,
    PICTURE_1,
    PICTURE_2,
    PRICE_LIST,
    MOSS_PANNO,
    CLOCK,
    BIKE,
    TEXT_COFFEE,
    AIR_CONDITIONER,
    GRASS_RACK,
    LANTERN_HANGING,
    FRIDGE,
    STOOL,
    TALL_FRIDGE,
};

template <>
struct EnumTraits<FurnitureClass> {
    static constexpr std::array<std::string_view, 22> names{
        "NONE",        "CAKE_CABINET",    "TABLE_WITH_CHAIRS", "MENU_COLUMN",     "SHELF_1",
        "SHELF_2",     "LAMP_SINGLE",     "LAMPS_ROW",         "COUNTER_BAR",     "PICTURE_1",
        "PICTURE_2",   "PRICE_LIST",      "MOSS_PANNO",        "CLOCK",           "BIKE",
        "TEXT_COFFEE", "AIR_CONDITIONER", "GRASS_RACK",        "LANTERN_HANGING", "FRIDGE",
        "STOOL",       "TALL_FRIDGE"};
};
// Fails the build when a kind is inserted before the last one and the number is not updated. The
// names need the same change at the same position, since neither this check nor the array size
// reveals a wrong order.
static_assert(static_cast<int>(FurnitureClass::TALL_FRIDGE) == 21);
