#pragma once
#include <functional>

#include "core/catalogue/DayStateType.h"
#include "core/catalogue/DayType.h"
#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"
#include "core/values/GameTimeSpan.h"
#include "engine/core/Event.h"

class GameDataSO;

// The game's clock: the time of day in game seconds and the day number; runs while it is day, turns the
// store to night at the day's end, stores the day in the save and starts the next day when asked.
class GameTimeManager : public Singleton<GameTimeManager>, public ISavable {
public:
    static constexpr int DAY_CYCLE_IN_SECONDS = 86400;
    // Every periodic store happens after this many game seconds.
    static constexpr float kStoreInterval = 1200.0f;

    // Raised at every change of the day state.
    static inline engine::Event<DayStateType> e_OnDayStateChanged;
    // The game data asset with the day's start and end times: the game flow's, which hands it over when it is
    // created (so the clock does not reach up to the flow); the shipped data when there is none.
    static inline std::function<const GameDataSO*()> gameData;
    // Raised with the fraction of the day that has passed.
    engine::Event<float> OnDayTimeChanged;

    DayType CurrentDayType = DayType::Monday;
    DayStateType CurrentDayState = DayStateType::Day;
    // Time of day in game seconds.
    float CurrentTime = 18015.0f;
    unsigned int CurrentDayNumber = 0;
    // The time of day at the last periodic store.
    float prevSaved = 0;
    // Set from the save.
    bool timeloaded = false;
    // Game seconds per real second.
    float _timeMultiplier = 60.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override { HandleTime(); }

    void OnDataLoaded();
    void HandleTime();
    void HandleNextDay();
    void SaveData(bool force) override;
    GameTimeSpan Now() const { return GameTimeSpan(static_cast<int>(CurrentDayNumber), CurrentTime); }
    void ChangeDayState(DayStateType newDayState, bool save);
    void UpdateTimeFactor();
    void HandleNight();

private:
    // (start, end) of the day from the game data.
    std::pair<float, float> DayTimes() const;
};
