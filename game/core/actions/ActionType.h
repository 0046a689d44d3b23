/*
 * Numbers the player's actions and gives each a text name through an EnumTraits specialization.
 */
#pragma once
#include "core/values/EnumNames.h"

// Every action the player can choose on an action button; the value is stored in the action assets.
enum class ActionType : int {
    // Renumbering would change the meaning of assets already saved, so existing values must stay
    // put.
    PICK_UP = 0,
    THROW = 1,
    OPEN = 2,
    CLOSE = 3,
    PUT_ON = 4,
    PLACE = 5,
    USE = 6,
    TRASH = 7,
    SET_PRICE = 8,
    OPEN_SHOP = 9,
    LEAVE = 10,
    ROTATE_LEFT = 11,
    ROTATE_RIGHT = 12,
    MOVE = 13,
    FINISH = 14,
    DISPOSE = 15,
    ON_LEFT = 16,
    ON_RIGHT = 17,
    MOVE_ON = 18,
    ROTATE = 19,
    STAND_GLASS = 20,
    STAND_CUP = 21,
    ACT = 22,
    PREPARE_COFFEE = 23,
    PREPARE_JUICE = 24,
    BRING_CAKE = 25,
    NONE = 26,
};

// Each name sits at the index equal to its value: SET_PRICE is 8 and the ninth entry. A new action
// needs its name at the matching place and a larger array size.
template <>
struct EnumTraits<ActionType> {
    static constexpr std::array<std::string_view, 27> names{
        "PICK_UP",       "THROW",      "OPEN",        "CLOSE",     "PUT_ON",  "PLACE",
        "USE",           "TRASH",      "SET_PRICE",   "OPEN_SHOP", "LEAVE",   "ROTATE_LEFT",
        "ROTATE_RIGHT",  "MOVE",       "FINISH",      "DISPOSE",   "ON_LEFT", "ON_RIGHT",
        "MOVE_ON",       "ROTATE",     "STAND_GLASS", "STAND_CUP", "ACT",     "PREPARE_COFFEE",
        "PREPARE_JUICE", "BRING_CAKE", "NONE"};
};
