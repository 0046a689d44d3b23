#pragma once
#include <array>
#include <string_view>

#include "core/values/EnumNames.h"

// A customer's mood; NEUTRAL shows no mood bubbles.
enum class MoodType : int {
    NEUTRAL = 0,
    HAPPY = 1,
    SAD = 2,
    ANGRY = 3,
    SLEEPY = 4,
};

template <>
struct EnumTraits<MoodType> {
    static constexpr std::array<std::string_view, 5> names{"NEUTRAL", "HAPPY", "SAD", "ANGRY", "SLEEPY"};
};
