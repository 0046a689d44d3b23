#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/pool/ComponentPoolPrefabSpawner.h"
#include "core/pool/RandomPrefabsSpawnerForPoints.h"
#include "core/pool/RandomSpawnPointSelectorWithChecker.h"
#include "core/save/BlotRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "world/dirt/Blot.h"

namespace engine {
class Texture;
class Transform;
}  // namespace engine

// Puts floor blots from the scene's blot pool at random places around its floor points, never two close
// together, keeps the list of blots on the floor, and restores and gives out that list for the save.
class BlotsSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    // Radius of the random offset around a point.
    float _maxOffsetFromCenter = 0.2f;
    // A new blot must be farther than this from every blot on the floor.
    float _minDistanceBetweenBlots = 0.2f;
    std::vector<std::shared_ptr<engine::Texture>> _blotsTextures;
    engine::Event<> BlotWasSpawned;
    engine::Event<> BlotWasCleaned;

    void Awake() override;
    void OnDestroy() override;

    int SpawnedBlotsCount() const;
    // One blot at a free place; false when no place was found (or the scene has no pool).
    bool TrySpawnBlot();
    bool IsValidPositionForBlot(const glm::vec3& worldPosition) const;
    // Every blot back to the pool, then one cleaned event.
    void CleanAllBlots();
    // Every blot back to the pool, without events.
    void ReleaseAllBlots();
    // The floor holds exactly the saved blots, at their saved poses.
    void Restore(const std::vector<std::shared_ptr<BlotRecord>>& blots);
    std::vector<std::shared_ptr<BlotRecord>> GetSaveData() const;
    // The blots on the floor, in spawn order.
    std::vector<Blot*> Blots() const;

private:
    void OnBlotSpawned(Blot* blot);
    void OnBlotCleanedUp(Blot* blot);

    std::shared_ptr<ComponentPoolPrefabSpawner<Blot>> _poolSpawner;
    std::unique_ptr<RandomPrefabsSpawnerForPoints<Blot>> _blotsSpawner;
    std::unique_ptr<RandomSpawnPointSelectorWithChecker> _spawnPointSelector;
    uint64_t spawnedId_ = 0;
};
