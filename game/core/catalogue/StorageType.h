/*
 * Numbers the storage places and gives their text names, which also end up in localization keys.
 */
#pragma once
#include "core/values/EnumNames.h"

// Where a catalogue item is stored and served.
enum class StorageType : int {
    SHELF = 0,
    FRIDGE = 1,
    // NONE is 2, so a zero-initialized value means SHELF, not "no place".
    NONE = 2,
    CABINET = 3,
    TRAY = 4,
    BASKET = 5,
    COFFEE_MACHINE = 6,
    JUICE_SQUEEZER = 7,
    BLENDER = 8,
};

template <>
struct EnumTraits<StorageType> {
    static constexpr std::array<std::string_view, 9> names{"SHELF",          "FRIDGE",         "NONE",
                                                           "CABINET",        "TRAY",           "BASKET",
                                                           "COFFEE_MACHINE", "JUICE_SQUEEZER", "BLENDER"};
};
