#pragma once
#include <memory>
#include <vector>

#include "core/pool/RandomPrefabsSpawnerForPoints.h"
#include "core/pool/RandomSpawnPointSelectorWithChecker.h"
#include "core/pool/RandomTemplateSpawner.h"
#include "core/save/TrashRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "world/dirt/Trash.h"

// Drops trash, a random one of its templates each time, at random places around its floor points under its
// own object, keeps the list of trash on the floor, and restores and gives out that list for the save.
class TrashSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> _points;
    // Radius of the random offset around a point.
    float _maxOffsetFromCenter = 0.1f;
    // The trash looks; each is read once into an inactive original under the spawner.
    std::vector<engine::TemplateRef> _prefabs;
    engine::Event<> TrashWasSpawned;
    engine::Event<> TrashWasCollected;

    void Awake() override;
    void OnDestroy() override;

    int SpawnedTrashCount() const;
    // One piece of trash at a random place; none without a template (logged).
    void SpawnTrash();
    // The tapped piece is destroyed and one collected event raised.
    void Collect(Systems::Interaction::Trash* trash);
    // Every piece destroyed, then one collected event.
    void CollectAll();
    // Every piece destroyed, without events.
    void ReleaseAll();
    // The floor holds exactly the saved trash, each piece of a random look.
    void Restore(const std::vector<std::shared_ptr<TrashRecord>>& trash);
    std::vector<std::shared_ptr<TrashRecord>> GetSaveData() const;
    // The trash on the floor, in spawn order.
    std::vector<Systems::Interaction::Trash*> Pieces() const;

private:
    using Trash = Systems::Interaction::Trash;
    std::unique_ptr<RandomPrefabsSpawnerForPoints<Trash>> _trashSpawner;
    std::unique_ptr<RandomSpawnPointSelectorWithChecker> _spawnPointSelector;
    uint64_t spawnedId_ = 0;
};
