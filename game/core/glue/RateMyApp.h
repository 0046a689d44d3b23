#pragma once
#include "core/framework/Singleton.h"
#include "engine/core/Routine.h"

// Now and then asks the player to review the game through the store's in-app review: at most three times per
// save, only after the game has run for more than 10 s, and no more often than every second day.
class RateMyApp : public Singleton<RateMyApp> {
public:
    static constexpr float kMinSecondsSinceStart = 10.0f;
    // Prompts a save may start.
    static constexpr int kMaxAsks = 3;

    // Asks for a review when the rules allow it (each day start).
    void ShowRateApp();
    // Runs the review flow at once, without the rules and without counting.
    void ShowRating();
    engine::Routine requireRate();
};
