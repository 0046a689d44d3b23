#pragma once
#include <memory>
#include <string>

#include "core/framework/Singleton.h"
#include "core/save/StoreDirtControllerStateRecord.h"
#include "core/values/GameTimeSpan.h"
#include "ui/MainUIManager.h"

class BlotsSpawner;
class StoreClient;
class TrashSpawner;

// The store's dirt rules. From a store level on, every customer sent away counts; at set counts trash and
// then blots appear. A fully dirty floor shows a one-time notice and a call-to-action; when the last blot
// and trash are gone the count starts over, after a pause. The dirt slows the customers' arrival.
class StoreDirtController : public Singleton<StoreDirtController> {
public:
    static constexpr int kDefaultMinStoreLevel = 3;
    static constexpr int kDefaultMinDirtCounterToSpawnTrash = 10;
    static constexpr int kDefaultSpawnTrashInterval = 5;
    static constexpr int kDefaultMaxTrash = 6;
    static constexpr int kDefaultSpawnBlotsOn = 40;
    static constexpr int kDefaultMaxBlots = 3;

    // Store level from which customers count.
    int _minStoreLevel = kDefaultMinStoreLevel;
    // Counter of the first trash; also the lowest value collecting trash lowers the counter to.
    int _minDirtCounterToSpawnTrash = kDefaultMinDirtCounterToSpawnTrash;
    // Counter step between trash drops, and what one collected piece takes off.
    int _spawnTrashInterval = kDefaultSpawnTrashInterval;
    int _maxTrash = kDefaultMaxTrash;
    // Counter of the first blots.
    int _spawnBlotsOn = kDefaultSpawnBlotsOn;
    int _maxBlots = kDefaultMaxBlots;
    // Pause in counting after the floor was cleaned.
    GameTimeSpan _floorNextDirtMinTime{1, 0.0f};
    bool _decrementFloorDirtCounterOnTrashCollect = true;
    // The count starts over only once the floor had been fully dirty.
    bool _onlyCheckForCleanFloorWhenReachedFullDirt = false;
    // Text key of the one-time dirty-floor notice, and how long it shows.
    std::string _dirtyFloorMessageKey;
    float _dirtyFloorMessageDuration = 10.0f;
    CTAMessageRef _dirtyFloorCTA;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // 1 on a fully dirty floor; otherwise half the share of trash plus half the share of blots.
    float FloorDirtLevel() const;
    // The rules' saved state (the save's own record once stored).
    const StoreDirtControllerStateRecord& State() const { return *_state; }

    void OnClientFinished(StoreClient* client);
    void IncrementFloorDirtCounter();
    void OnTrashCollected();
    void OnBlotCleaned();

private:
    // Bad tuning is logged and replaced by the defaults, so no rule divides by zero.
    void CheckTuning();
    bool HasRequiredStoreLevel() const;
    void DirtCounterIncremented();
    void CheckForCleanFloor();
    void TryShowDirtyFloorMessage();
    void ShowDirtyFloorCTA(bool show);
    void Save();
    // The state into the save without a write, so a changed count reaches the next one.
    void Keep();
    ::BlotsSpawner* Blots() const;
    ::TrashSpawner* Trash() const;

    std::shared_ptr<StoreDirtControllerStateRecord> _state =
        std::make_shared<StoreDirtControllerStateRecord>();
    engine::Ref<::BlotsSpawner> listenedBlots_;
    engine::Ref<::TrashSpawner> listenedTrash_;
};
