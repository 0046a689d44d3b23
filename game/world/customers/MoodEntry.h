#pragma once
#include <vector>

#include "world/customers/EmojiType.h"
#include "world/customers/MoodType.h"

// One row of the mood registry: a mood a customer can arrive with and the icons it thinks about.
struct MoodEntry {
    MoodType name = MoodType::NEUTRAL;
    std::vector<EmojiType> emojis;
};
