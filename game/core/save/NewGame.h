#pragma once
#include "engine/platform/storage/Database.h"

// The values of a new game, built in: used when the initial save resource is missing or damaged, and for a
// player value that an older save lacks. The initial save resource holds the same values.
namespace NewGame {

inline constexpr float kDollars = 200.0f;
inline constexpr int kPremium = 5;
inline constexpr float kDayTime = 28800.0f;  // 08:00, the store's day start
inline constexpr int kDayNumber = 0;         // day 0 is a Monday
// The one licence a new store owns (the starter drinks and donuts of the catalogue).
inline constexpr int kStarterLicense = 501;

// Fills an empty database with a new game: every player value and the done-orders count.
void Fill(engine::Database& data);

}  // namespace NewGame
