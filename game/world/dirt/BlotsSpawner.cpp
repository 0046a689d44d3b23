/*
 * Picks random free spots for blots and follows each blot from spawn to cleaning. Awake wires the
 * parts: the selector proposes places that IsValidPositionForBlot accepts, the spawner takes blots
 * from the pool, and its spawn event leads to OnBlotSpawned. A cleaned blot returns through the
 * callback given to Setup. The spawner's SpawnedObjects is the one list of blots, read for
 * counting, spacing and saving alike.
 */
#include "world/dirt/BlotsSpawner.h"

#include <glm/geometric.hpp>

#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

static const auto reg = engine::RegisterComponent<BlotsSpawner>("BlotsSpawner")
                            .Field("_spawnPoints", &BlotsSpawner::_spawnPoints)
                            .Field("_maxOffsetFromCenter", &BlotsSpawner::_maxOffsetFromCenter)
                            .Field("_minDistanceBetweenBlots", &BlotsSpawner::_minDistanceBetweenBlots)
                            .Field("_blotsTextures", &BlotsSpawner::_blotsTextures);

void BlotsSpawner::Awake() {
    _poolSpawner = std::make_shared<ComponentPoolPrefabSpawner<Blot>>();
    _blotsSpawner = std::make_unique<RandomPrefabsSpawnerForPoints<Blot>>(_poolSpawner);
    _spawnPointSelector = std::make_unique<RandomSpawnPointSelectorWithChecker>(
        _spawnPoints, [this](const glm::vec3& at) { return IsValidPositionForBlot(at); },
        _maxOffsetFromCenter);
    // The listener captures this, so its id is kept for OnDestroy to remove it.
    spawnedId_ = _blotsSpawner->ObjectWasSpawned.Add([this](Blot* blot) { OnBlotSpawned(blot); });
}

void BlotsSpawner::OnDestroy() {
    if (_blotsSpawner) _blotsSpawner->ObjectWasSpawned.Remove(spawnedId_);
}

int BlotsSpawner::SpawnedBlotsCount() const {
    return static_cast<int>(Blots().size());
}

std::vector<Blot*> BlotsSpawner::Blots() const {
    std::vector<Blot*> blots;
    if (!_blotsSpawner) return blots;
    for (const auto& handle : _blotsSpawner->SpawnedObjects) {
        if (Blot* blot = handle.get()) blots.push_back(blot);
    }
    return blots;
}

bool BlotsSpawner::TrySpawnBlot() {
    return _blotsSpawner && _spawnPointSelector && _blotsSpawner->TrySpawn(*_spawnPointSelector);
}

bool BlotsSpawner::IsValidPositionForBlot(const glm::vec3& worldPosition) const {
    for (Blot* blot : Blots()) {
        // The bound is inclusive: at the default 0.2, a spot exactly 0.2 away is refused.
        if (glm::distance(blot->transform().position(), worldPosition) <= _minDistanceBetweenBlots)
            return false;
    }
    return true;
}

void BlotsSpawner::OnBlotSpawned(Blot* blot) {
    if (!blot) return;
    std::shared_ptr<engine::Texture> texture;
    if (!_blotsTextures.empty()) texture = MyExtensions::PickUpRandom(_blotsTextures);
    // Set up before the event below, so listeners find a blot that is ready.
    blot->Setup(std::move(texture), [this](Blot* cleaned) { OnBlotCleanedUp(cleaned); });
    if (BlotWasSpawned.HasListeners()) BlotWasSpawned.Raise();
}

void BlotsSpawner::OnBlotCleanedUp(Blot* blot) {
    // Despawned before the event, because StoreDirtController counts the remaining blots when it
    // hears it.
    if (_blotsSpawner) _blotsSpawner->Despawn(blot);
    if (BlotWasCleaned.HasListeners()) BlotWasCleaned.Raise();
}

// Raises one event for the whole floor, even if it was already empty.
void BlotsSpawner::CleanAllBlots() {
    ReleaseAllBlots();
    if (BlotWasCleaned.HasListeners()) BlotWasCleaned.Raise();
}

void BlotsSpawner::ReleaseAllBlots() {
    if (_blotsSpawner) _blotsSpawner->DespawnAll();
}

void BlotsSpawner::Restore(const std::vector<std::shared_ptr<BlotRecord>>& blots) {
    ReleaseAllBlots();
    if (!_blotsSpawner) return;
    for (const auto& record : blots) {
        // Saved poses bypass the selector, so the spacing rule is not tested here; null records
        // are skipped.
        if (record) _blotsSpawner->Spawn(record->Position, record->Rotation);
    }
}

std::vector<std::shared_ptr<BlotRecord>> BlotsSpawner::GetSaveData() const {
    std::vector<std::shared_ptr<BlotRecord>> records;
    for (Blot* blot : Blots()) {
        const glm::vec3 p = blot->transform().position();
        const glm::quat q = blot->transform().rotation();
        // Only the pose goes into the record, not texture or health. The quaternion is passed with
        // w last, unlike glm::quat's constructor, which takes w first.
        records.push_back(std::make_shared<BlotRecord>(p.x, p.y, p.z, q.x, q.y, q.z, q.w));
    }
    return records;
}
