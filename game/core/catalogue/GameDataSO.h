#pragma once
#include <utility>
#include <vector>

// The game data: the day's start and end in seconds of the game day (0 to 86400), start before end.
class GameDataSO {
public:
    float _dayStartTime = 8 * 3600.0f;
    float _dayEndTime = 20 * 3600.0f;
    // Checkout thresholds of the store levels, used by the game flow when its scene gives none.
    std::vector<int> checkoutsForLevel;

    // (start, end).
    std::pair<float, float> GetDayTimesData() const { return {_dayStartTime, _dayEndTime}; }
};
