/*
 * Advances the time of day frame by frame and switches between day and night. Nothing runs until
 * the save has been loaded; from then on HandleTime moves the clock until the day's end, where
 * HandleNight stops it. HandleNextDay starts it again. State changes are announced by events and
 * followed by a forced save, except while loading.
 */
#include "core/clock/GameTimeManager.h"

#include <cmath>

#include "ExecutionOrder.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

static const auto reg = engine::RegisterComponent<GameTimeManager>("GameTimeManager")
                            .Order(ExecutionOrder::GameTimeManager)
                            .Field("_timeMultiplier", &GameTimeManager::_timeMultiplier);

void GameTimeManager::Awake() {
    Singleton<GameTimeManager>::Awake();
    // Subscribes just the instance the singleton holds, so a duplicate does not react to the save.
    if (Instance.get() != this) return;
    DataSaver::OnDataLoaded.Add(this, &GameTimeManager::OnDataLoaded);
}

void GameTimeManager::OnDestroy() {
    DataSaver::OnDataLoaded.Remove(this, &GameTimeManager::OnDataLoaded);
}

std::pair<float, float> GameTimeManager::DayTimes() const {
    if (gameData) {
        if (const GameDataSO* data = gameData()) return data->GetDayTimesData();
    }
    return GameCatalogue::Shared().gameData.GetDayTimesData();
}

void GameTimeManager::OnDataLoaded() {
    engine::Log::Info("DATA LOADED time Manage " + std::to_string(engine::Time::time()));
    auto* saver = DataSaver::Instance.get();
    if (!saver) {
        engine::Log::Error("GameTimeManager: data loaded without a save");
        return;
    }
    CurrentTime = saver->GetDayTime();
    const int stored = saver->GetDayNumber();
    CurrentDayNumber = stored > 0 ? static_cast<unsigned int>(stored) : 0u;
    CurrentDayType = DayTypeOf(CurrentDayNumber);
    // The day state is derived from the time: HandleNight pins the time to the day's end, so a
    // game saved at night loads as night. Nothing is saved, as the values have just been read.
    ChangeDayState(CurrentTime >= DayTimes().second ? DayStateType::Night : DayStateType::Day, false);
    UpdateTimeFactor();
    timeloaded = true;
    prevSaved = CurrentTime;
}

void GameTimeManager::HandleTime() {
    if (!timeloaded || CurrentDayState == DayStateType::Night) return;
    CurrentTime += _timeMultiplier * engine::Time::deltaTime();
    // At 60 game seconds per real second this is about every 20 real seconds. The absolute
    // difference matters after a new day, when the time jumps back, say from 72000 to 28800.
    if (std::fabs(CurrentTime - prevSaved) >= kStoreInterval) {
        prevSaved = CurrentTime;
        SaveData(false);
    }
    UpdateTimeFactor();
    if (CurrentTime >= DayTimes().second) HandleNight();
}

void GameTimeManager::HandleNextDay() {
    ++CurrentDayNumber;
    CurrentDayType = DayTypeOf(CurrentDayNumber);
    // Day and time must be set before ChangeDayState, which raises the event and then saves them.
    CurrentTime = DayTimes().first;
    ChangeDayState(DayStateType::Day, true);
}

void GameTimeManager::SaveData(bool force) {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    saver->SetDayTime(CurrentTime);
    saver->SetDayNumber(static_cast<int>(CurrentDayNumber));
    if (force) saver->SaveData();
}

void GameTimeManager::ChangeDayState(DayStateType newDayState, bool save) {
    CurrentDayState = newDayState;
    e_OnDayStateChanged.Raise(newDayState);
    if (save) SaveData(true);
}

void GameTimeManager::UpdateTimeFactor() {
    const auto [start, end] = DayTimes();
    // The game data guarantees start < end; a broken pair reads as the day's end.
    const float fraction = end > start ? (CurrentTime - start) / (end - start) : 1.0f;
    // With a day from 28800 to 72000, 50400 gives 0.5. The fraction is not clamped.
    OnDayTimeChanged.Raise(fraction);
}

void GameTimeManager::HandleNight() {
    CurrentTime = DayTimes().second;
    ChangeDayState(DayStateType::Night, true);
}
