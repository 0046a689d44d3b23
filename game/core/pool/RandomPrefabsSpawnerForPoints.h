#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "core/pool/IPrefabSpawnPointSelector.h"
#include "core/pool/IPrefabSpawner.h"
#include "engine/core/Engine.h"

// Spawns through an inner spawner at points a selector picks, keeping the list of what it spawned. It hooks
// into the inner spawner's callbacks (beside any already there) for as long as it lives.
template <class T>
class RandomPrefabsSpawnerForPoints {
public:
    explicit RandomPrefabsSpawnerForPoints(std::shared_ptr<IPrefabSpawner<T>> prefabSpawner)
        : _prefabSpawner(std::move(prefabSpawner)) {
        if (!_prefabSpawner) {
            engine::Log::Error("RandomPrefabsSpawnerForPoints: the inner spawner is missing");
            return;
        }
        spawnedId_ = _prefabSpawner->ObjectWasSpawned().Add([this](T* obj) { HandleSpawned(obj); });
        despawnId_ = _prefabSpawner->ObjectWillDespawn().Add([this](T* obj) { HandleDespawn(obj); });
    }
    ~RandomPrefabsSpawnerForPoints() {
        if (!_prefabSpawner) return;
        _prefabSpawner->ObjectWasSpawned().Remove(spawnedId_);
        _prefabSpawner->ObjectWillDespawn().Remove(despawnId_);
    }
    RandomPrefabsSpawnerForPoints(const RandomPrefabsSpawnerForPoints&) = delete;
    RandomPrefabsSpawnerForPoints& operator=(const RandomPrefabsSpawnerForPoints&) = delete;

    // Spawned objects in spawn order (handles: an object destroyed elsewhere reads as empty).
    std::vector<engine::Ref<T>> SpawnedObjects;
    engine::Event<T*> ObjectWasSpawned;
    engine::Event<T*> ObjectWillDespawn;

    // Spawns at the selector's position turned by a random angle about the up axis; none without a position.
    T* TrySpawn(IPrefabSpawnPointSelector& spawnPointSelector) {
        const std::optional<glm::vec3> position = spawnPointSelector.Select();
        if (!position) return nullptr;
        const float angle = engine::Random::Range(0.0f, 360.0f);
        return Spawn(*position, engine::EulerToQuat({0.0f, angle, 0.0f}));
    }
    T* Spawn(const glm::vec3& position, const glm::quat& rotation) {
        return _prefabSpawner ? _prefabSpawner->Spawn(position, rotation) : nullptr;
    }
    void Despawn(T* obj) {
        if (_prefabSpawner) _prefabSpawner->Despawn(obj);
    }
    // Despawns every spawned object, in list order.
    void DespawnAll() {
        const std::vector<engine::Ref<T>> copy = SpawnedObjects;
        for (const engine::Ref<T>& handle : copy) {
            if (T* obj = handle.get()) Despawn(obj);
        }
        std::erase_if(SpawnedObjects, [](const engine::Ref<T>& handle) { return !handle; });
    }

private:
    void HandleSpawned(T* obj) {
        SpawnedObjects.emplace_back(obj);
        ObjectWasSpawned.Raise(obj);
    }
    void HandleDespawn(T* obj) {
        auto it = std::find_if(SpawnedObjects.begin(), SpawnedObjects.end(),
                               [&](const engine::Ref<T>& handle) { return handle.get() == obj; });
        if (it != SpawnedObjects.end()) SpawnedObjects.erase(it);
        ObjectWillDespawn.Raise(obj);
    }

    std::shared_ptr<IPrefabSpawner<T>> _prefabSpawner;
    uint64_t spawnedId_ = 0;
    uint64_t despawnId_ = 0;
};
