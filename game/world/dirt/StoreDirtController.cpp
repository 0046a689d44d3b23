/*
 * Turns finished clients into dirt on the floor and notices when the floor is clean again. Each
 * client that counts raises FloorDirtCounter, and its distance from the first-trash threshold
 * decides when trash appears and when the floor is filled with blots and marked fully dirty. The
 * spawners' cleaning events lead to CheckForCleanFloor, which resets the counter and starts a
 * pause. All of this lives in _state, which Start may replace with the saved one and which is
 * handed to the DataSaver after changes.
 */
#include "world/dirt/StoreDirtController.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/clock/GameTimeManager.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "ui/localization/LocalizationManager.h"
#include "world/customers/ClientManager.h"
#include "world/dirt/BlotsSpawner.h"
#include "world/dirt/TrashSpawner.h"
#include "world/store/Environment.h"

static const auto reg =
    engine::RegisterComponent<StoreDirtController>("StoreDirtController")
        .Order(ExecutionOrder::StoreDirtController)
        .Field("_minStoreLevel", &StoreDirtController::_minStoreLevel)
        .Field("_minDirtCounterToSpawnTrash", &StoreDirtController::_minDirtCounterToSpawnTrash)
        .Field("_spawnTrashInterval", &StoreDirtController::_spawnTrashInterval)
        .Field("_maxTrash", &StoreDirtController::_maxTrash)
        .Field("_spawnBlotsOn", &StoreDirtController::_spawnBlotsOn)
        .Field("_maxBlots", &StoreDirtController::_maxBlots)
        .Field("_floorNextDirtMinTime", &StoreDirtController::_floorNextDirtMinTime)
        .Field("_decrementFloorDirtCounterOnTrashCollect",
               &StoreDirtController::_decrementFloorDirtCounterOnTrashCollect)
        .Field("_onlyCheckForCleanFloorWhenReachedFullDirt",
               &StoreDirtController::_onlyCheckForCleanFloorWhenReachedFullDirt)
        .Field("_dirtyFloorMessageKey", &StoreDirtController::_dirtyFloorMessageKey)
        .Field("_dirtyFloorMessageDuration", &StoreDirtController::_dirtyFloorMessageDuration)
        .Field("_dirtyFloorCTA", &StoreDirtController::_dirtyFloorCTA);

namespace {
GameTimeSpan Now() {
    auto* clock = GameTimeManager::Instance.get();
    return clock ? clock->Now() : GameTimeSpan::Zero;
}

MainUIManager* Hub() {
    auto* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}

void TuningError(const std::string& what) {
    engine::Log::Error("StoreDirtController: " + what + "; the default is used");
}
}  // namespace

void StoreDirtController::Awake() {
    Singleton<StoreDirtController>::Awake();
    // An instance that doesn't hold the singleton stays passive: Start returns on the same test
    // and subscribes to nothing.
    if (Instance.get() != this) return;
    CheckTuning();
}

// Keeps later divisions valid: both maximums divide in FloorDirtLevel, and the trash interval and
// the gap between the two thresholds are modulo divisors in DirtCounterIncremented.
void StoreDirtController::CheckTuning() {
    if (_maxTrash <= 0) {
        TuningError("the most trash " + std::to_string(_maxTrash) + " is not positive");
        _maxTrash = kDefaultMaxTrash;
    }
    if (_maxBlots <= 0) {
        TuningError("the most blots " + std::to_string(_maxBlots) + " is not positive");
        _maxBlots = kDefaultMaxBlots;
    }
    if (_spawnTrashInterval <= 0) {
        TuningError("the trash interval " + std::to_string(_spawnTrashInterval) + " is not positive");
        _spawnTrashInterval = kDefaultSpawnTrashInterval;
    }
    // The thresholds are replaced as a pair, since the rule is their order. First trash at 10 with
    // first blots also at 10 would leave a gap of 0 to divide by.
    if (_minDirtCounterToSpawnTrash < 0 || _spawnBlotsOn <= _minDirtCounterToSpawnTrash) {
        TuningError("the first trash at " + std::to_string(_minDirtCounterToSpawnTrash) +
                    " and the first blots at " + std::to_string(_spawnBlotsOn) + " are out of order");
        _minDirtCounterToSpawnTrash = kDefaultMinDirtCounterToSpawnTrash;
        _spawnBlotsOn = kDefaultSpawnBlotsOn;
    }
}

void StoreDirtController::Start() {
    if (Instance.get() != this) return;
    if (auto* clients = ClientManager::Instance.get())
        clients->OnClientFinished.Add(this, &StoreDirtController::OnClientFinished);
    // The spawner is remembered so that OnDestroy unsubscribes from this same one without asking
    // the Environment again.
    if ((listenedBlots_ = Blots()))
        listenedBlots_->BlotWasCleaned.Add(this, &StoreDirtController::OnBlotCleaned);
    if ((listenedTrash_ = Trash()))
        listenedTrash_->TrashWasCollected.Add(this, &StoreDirtController::OnTrashCollected);
    if (auto* saver = DataSaver::Instance.get()) {
        if (auto state = saver->LoadStoreDirtState()) _state = std::move(state);
    }
    // A floor saved as fully dirty needs its message again, as no counter step will bring it up on
    // load.
    if (_state->ReachedFullDirtyFloor) ShowDirtyFloorCTA(true);
}

void StoreDirtController::OnDestroy() {
    if (auto* clients = ClientManager::Instance.get())
        clients->OnClientFinished.Remove(this, &StoreDirtController::OnClientFinished);
    if (listenedBlots_) listenedBlots_->BlotWasCleaned.Remove(this, &StoreDirtController::OnBlotCleaned);
    if (listenedTrash_)
        listenedTrash_->TrashWasCollected.Remove(this, &StoreDirtController::OnTrashCollected);
}

::BlotsSpawner* StoreDirtController::Blots() const {
    auto* environment = Environment::Instance.get();
    return environment ? environment->BlotsSpawner.get() : nullptr;
}

::TrashSpawner* StoreDirtController::Trash() const {
    auto* environment = Environment::Instance.get();
    return environment ? environment->TrashSpawner.get() : nullptr;
}

// Averages how full the floor is of trash and of blots: 3 of 6 trash and no blots give (0.5 + 0) *
// 0.5 = 0.25. Once fully dirty it stays at 1 until CheckForCleanFloor resets the state, however
// much has been cleaned in between.
float StoreDirtController::FloorDirtLevel() const {
    if (_state->ReachedFullDirtyFloor) return 1.0f;
    const ::TrashSpawner* trash = Trash();
    const ::BlotsSpawner* blots = Blots();
    const float trashShare = trash ? static_cast<float>(trash->SpawnedTrashCount()) / _maxTrash : 0.0f;
    const float blotShare = blots ? static_cast<float>(blots->SpawnedBlotsCount()) / _maxBlots : 0.0f;
    return (trashShare + blotShare) * 0.5f;
}

bool StoreDirtController::HasRequiredStoreLevel() const {
    auto* saver = DataSaver::Instance.get();
    return saver && saver->GetStoreLevel() >= _minStoreLevel;
}

void StoreDirtController::OnClientFinished(StoreClient* client) {
    (void)client;
    if (!HasRequiredStoreLevel()) return;
    // Before the first full cleaning there is no pause. Later, clients count again only from the
    // last clean time plus the minimum: cleaned at 10:00 with a two-hour pause, the first to count
    // finishes at 12:00 or after.
    const bool neverCleaned = _state->FloorFullyCleanedCounter <= 0;
    const bool pauseOver =
        _state->LastCleanTime.AsTimeSpan() + _floorNextDirtMinTime.AsTimeSpan() <= Now().AsTimeSpan();
    if (neverCleaned || pauseOver) IncrementFloorDirtCounter();
}

void StoreDirtController::IncrementFloorDirtCounter() {
    _state->FloorDirtCounter += 1;
    Keep();
    DirtCounterIncremented();
}

// With first trash at 10, an interval of 5 and first blots at 20, trash is due at 10, 15, 20 and
// so on, and blots at 20, 30, 40.
void StoreDirtController::DirtCounterIncremented() {
    const int c = _state->FloorDirtCounter;
    if (c < _minDirtCounterToSpawnTrash) return;
    const int d = c - _minDirtCounterToSpawnTrash;
    if (d % _spawnTrashInterval == 0) {
        ::TrashSpawner* trash = Trash();
        if (trash && trash->SpawnedTrashCount() < _maxTrash) trash->SpawnTrash();
        Save();
    }
    // At the threshold itself d is 0, which every divisor divides, so without this return blots
    // would come with the first trash.
    if (d <= 0) return;
    if (d % (_spawnBlotsOn - _minDirtCounterToSpawnTrash) != 0) return;
    if (::BlotsSpawner* blots = Blots()) {
        // One attempt per missing blot: a failed one is not repeated, so the loop ends even when
        // no free place is left.
        for (int missing = _maxBlots - blots->SpawnedBlotsCount(); missing > 0; --missing)
            blots->TrySpawnBlot();
    }
    _state->ReachedFullDirtyFloor = true;
    Save();
    TryShowDirtyFloorMessage();
    ShowDirtyFloorCTA(true);
}

void StoreDirtController::OnTrashCollected() {
    if (_decrementFloorDirtCounterOnTrashCollect) {
        // Takes back one interval, but not below the first-trash threshold: with threshold 10 and
        // interval 5, 17 becomes 12 and 12 becomes 10.
        _state->FloorDirtCounter =
            std::max(_state->FloorDirtCounter - _spawnTrashInterval, _minDirtCounterToSpawnTrash);
        // Handed over here because the check below can return without saving.
        Keep();
    }
    CheckForCleanFloor();
}

void StoreDirtController::OnBlotCleaned() {
    CheckForCleanFloor();
}

void StoreDirtController::CheckForCleanFloor() {
    const ::BlotsSpawner* blots = Blots();
    const ::TrashSpawner* trash = Trash();
    // Any blot or trash left means not clean yet; a missing spawner counts as having none.
    if ((blots && blots->SpawnedBlotsCount() > 0) || (trash && trash->SpawnedTrashCount() > 0)) return;
    // With this option on, clearing a floor that never got fully dirty leaves the counter and the
    // pause as they were.
    if (_onlyCheckForCleanFloorWhenReachedFullDirt && !_state->ReachedFullDirtyFloor) return;
    ShowDirtyFloorCTA(false);
    _state->FloorDirtCounter = 0;
    _state->ReachedFullDirtyFloor = false;
    // This count and the time below start the pause that OnClientFinished tests.
    _state->FloorFullyCleanedCounter += 1;
    _state->LastCleanTime = Now();
    Save();
}

void StoreDirtController::TryShowDirtyFloorMessage() {
    if (_state->DirtyFloorMessageShowed) return;
    if (MainUIManager* hub = Hub())
        hub->EnqueueMessage(LocalizationManager::GetLocalizedString(_dirtyFloorMessageKey),
                            _dirtyFloorMessageDuration);
    // Kept in the saved state, so the message isn't queued again in later dirt cycles.
    _state->DirtyFloorMessageShowed = true;
    Save();
}

void StoreDirtController::ShowDirtyFloorCTA(bool show) {
    MainUIManager* hub = Hub();
    CTAMessagesView* view = hub ? hub->CTAMessages.get() : nullptr;
    const CTAMessage* message = _dirtyFloorCTA.name.empty() ? nullptr : _dirtyFloorCTA.get();
    if (!view || !message) return;
    if (show)
        view->Show(message);
    else
        view->Hide(message);
}

// Used at the turning points: a trash step, a fully dirty floor, the first message and a clean
// floor. Keep hands over the same state with the flag off, for plain counter changes.
void StoreDirtController::Save() {
    if (auto* saver = DataSaver::Instance.get()) saver->SaveStoreDirtState(_state, true);
}

void StoreDirtController::Keep() {
    if (auto* saver = DataSaver::Instance.get()) saver->SaveStoreDirtState(_state, false);
}
