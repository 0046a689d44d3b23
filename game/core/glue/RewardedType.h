#pragma once

// The reward of a rewarded video.
enum class RewardedType : int {
    SPEED_UP_DEILIVERY = 0,
    ADDITIONAL_DOLLARS_10 = 1,
    ADDITIONAL_PREMIUM_10 = 2,
};
