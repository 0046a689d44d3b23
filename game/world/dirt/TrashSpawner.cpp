/*
 * Joins a prefab spawner with a point selector and turns their work into trash events and save
 * records. Awake builds both, and nothing can be spawned before it. Counting, collecting and
 * saving all read the floor through Pieces, so they agree on which trash still lies there.
 * ReleaseAll raises no collected event, while Collect and CollectAll raise one after the removal.
 */
#include "world/dirt/TrashSpawner.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

static const auto reg = engine::RegisterComponent<TrashSpawner>("TrashSpawner")
                            .Field("_points", &TrashSpawner::_points)
                            .Field("_maxOffsetFromCenter", &TrashSpawner::_maxOffsetFromCenter)
                            .Field("_prefabs", &TrashSpawner::_prefabs);

void TrashSpawner::Awake() {
    _trashSpawner = std::make_unique<RandomPrefabsSpawnerForPoints<Trash>>(
        std::make_shared<RandomTemplateSpawner<Trash>>(_prefabs, &transform()));
    // The check given here accepts every position, so it turns down no place, not even one where
    // trash already lies.
    _spawnPointSelector = std::make_unique<RandomSpawnPointSelectorWithChecker>(
        _points, [](const glm::vec3&) { return true; }, _maxOffsetFromCenter);
    // The returned id is what OnDestroy needs to remove this lambda again.
    spawnedId_ = _trashSpawner->ObjectWasSpawned.Add([this](Trash*) {
        if (TrashWasSpawned.HasListeners()) TrashWasSpawned.Raise();
    });
}

void TrashSpawner::OnDestroy() {
    if (_trashSpawner) _trashSpawner->ObjectWasSpawned.Remove(spawnedId_);
}

std::vector<Systems::Interaction::Trash*> TrashSpawner::Pieces() const {
    std::vector<Trash*> pieces;
    if (!_trashSpawner) return pieces;
    for (const auto& handle : _trashSpawner->SpawnedObjects) {
        // A piece already on its way out (destroyed this frame) no longer lies on the floor.
        if (Trash* piece = handle.get(); piece && !piece->gameObject()->destroyPending())
            pieces.push_back(piece);
    }
    return pieces;
}

int TrashSpawner::SpawnedTrashCount() const {
    return static_cast<int>(Pieces().size());
}

void TrashSpawner::SpawnTrash() {
    if (_trashSpawner && _spawnPointSelector) _trashSpawner->TrySpawn(*_spawnPointSelector);
}

void TrashSpawner::Collect(Trash* trash) {
    if (!trash || !_trashSpawner) return;
    // A piece that no longer lies on the floor (a second tap in the same frame) is not collected twice.
    const std::vector<Trash*> pieces = Pieces();
    if (std::find(pieces.begin(), pieces.end(), trash) == pieces.end()) return;
    // The event follows the despawn, so that a listener asking for the count is not told of the
    // piece just collected.
    _trashSpawner->Despawn(trash);
    if (TrashWasCollected.HasListeners()) TrashWasCollected.Raise();
}

void TrashSpawner::CollectAll() {
    ReleaseAll();
    // Raised once however many pieces went: five pieces give one event, and so does an empty
    // floor.
    if (TrashWasCollected.HasListeners()) TrashWasCollected.Raise();
}

void TrashSpawner::ReleaseAll() {
    if (_trashSpawner) _trashSpawner->DespawnAll();
}

void TrashSpawner::Restore(const std::vector<std::shared_ptr<TrashRecord>>& trash) {
    // The old pieces go first, otherwise the saved ones would be added to them.
    ReleaseAll();
    if (!_trashSpawner) return;
    for (const auto& record : trash) {
        if (record) _trashSpawner->Spawn(record->Position, record->Rotation);
    }
}

std::vector<std::shared_ptr<TrashRecord>> TrashSpawner::GetSaveData() const {
    std::vector<std::shared_ptr<TrashRecord>> records;
    for (Trash* piece : Pieces()) {
        const glm::vec3 p = piece->transform().position();
        const glm::quat q = piece->transform().rotation();
        // The rotation is passed as x, y, z, w, whereas glm's own quaternion constructor
        // conventionally takes w first.
        records.push_back(std::make_shared<TrashRecord>(p.x, p.y, p.z, q.x, q.y, q.z, q.w));
    }
    return records;
}
