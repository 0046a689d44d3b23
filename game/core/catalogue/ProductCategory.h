/*
 * Numbers the product groups and gives their text names through EnumTraits.
 */
#pragma once
#include "core/values/EnumNames.h"

// Product group; with the class it picks a customer's emoji.
enum class ProductCategory : int {
    NONE = 0,
    CAKE = 1,
    CHEESECAKE = 2,
    ICE_CREAM = 3,
    COFFEE = 4,
    JUICE = 5,
    MUFFIN = 6,
    SQUARE_CAKE = 7,
    CROISSANT = 8,
    DONUT = 9,
    CUPCAKE = 10,
    FRUIT = 11,
};

template <>
struct EnumTraits<ProductCategory> {
    // The position in this array is the enum value, so index 7 must stay SQUARE_CAKE; a new group
    // goes into both lists at the same place.
    static constexpr std::array<std::string_view, 12> names{"NONE",      "CAKE",  "CHEESECAKE", "ICE_CREAM",
                                                            "COFFEE",    "JUICE", "MUFFIN",     "SQUARE_CAKE",
                                                            "CROISSANT", "DONUT", "CUPCAKE",    "FRUIT"};
};
