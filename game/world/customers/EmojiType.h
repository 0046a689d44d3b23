/*
 * Numbers the sprites a customer's bubble can show and pairs each number with its text name. The
 * enum values run from 0 to 30 without a gap, and the trait's table lists the names in the same
 * order, so a value used as an index lands on its own name: 15 gives HAPPY. A new sprite therefore
 * takes the next number and its name goes at the end of the table. Changing one list without the
 * other shifts the names that follow.
 */
#pragma once
#include <array>
#include <string_view>

#include "core/values/EnumNames.h"

// The bubble sprites: mood and product icons, and the three bubble backgrounds. NONE as a bubble's content
// hides the bubble.
enum class EmojiType : int {
    // Zero doubles as the "no icon found" answer: StoreClient::FindOutEmoji goes on searching when
    // a lookup yields it.
    NONE = 0,
    ANXIOUS = 1,
    AWKWARD = 2,
    FURIOUS = 3,
    HUNGRY = 4,
    IMPRESSED = 5,
    SLEEPY = 6,
    SAD = 7,
    WHITE_CAKE = 8,
    PRETZEL = 9,
    CROISSANT = 10,
    COFFEE = 11,
    CHOCOLATE_CAKE = 12,
    // The backgrounds are 13, 14 and 29, so a single range test can't tell them from the icons.
    THOUGHT_BACKGROUND = 13,
    MENTION_BACKGROUND = 14,
    HAPPY = 15,
    ORANGE_JUICE = 16,
    DONUT_WHITE = 17,
    DONUT_CHOCO = 18,
    // Also the fallback icon of StoreClient::FindOutEmoji, shown when no product of a request has
    // an icon of its own.
    CATEGORY_CAKE = 19,
    CATEGORY_CHEESECAKE = 20,
    CATEGORY_ICE_CREAM = 21,
    CATEGORY_COFFEE = 22,
    CATEGORY_JUICE = 23,
    CATEGORY_MUFFIN = 24,
    CATEGORY_SQUARE_CAKE = 25,
    CATEGORY_CROISSANT = 26,
    CATEGORY_DONUT = 27,
    CATEGORY_CUPCAKE = 28,
    ALERT_BACKGROUND = 29,
    EXCLAMATION_MARK = 30,
};

template <>
struct EnumTraits<EmojiType> {
    // The size is written out, so a 32nd name fails to compile, but a forgotten one compiles and
    // leaves an empty string_view in the last slot.
    static constexpr std::array<std::string_view, 31> names{"NONE",
                                                            "ANXIOUS",
                                                            "AWKWARD",
                                                            "FURIOUS",
                                                            "HUNGRY",
                                                            "IMPRESSED",
                                                            "SLEEPY",
                                                            "SAD",
                                                            "WHITE_CAKE",
                                                            "PRETZEL",
                                                            "CROISSANT",
                                                            "COFFEE",
                                                            "CHOCOLATE_CAKE",
                                                            "THOUGHT_BACKGROUND",
                                                            "MENTION_BACKGROUND",
                                                            "HAPPY",
                                                            "ORANGE_JUICE",
                                                            "DONUT_WHITE",
                                                            "DONUT_CHOCO",
                                                            "CATEGORY_CAKE",
                                                            "CATEGORY_CHEESECAKE",
                                                            "CATEGORY_ICE_CREAM",
                                                            "CATEGORY_COFFEE",
                                                            "CATEGORY_JUICE",
                                                            "CATEGORY_MUFFIN",
                                                            "CATEGORY_SQUARE_CAKE",
                                                            "CATEGORY_CROISSANT",
                                                            "CATEGORY_DONUT",
                                                            "CATEGORY_CUPCAKE",
                                                            "ALERT_BACKGROUND",
                                                            "EXCLAMATION_MARK"};
};
