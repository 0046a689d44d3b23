/*
 * Implements IPrefabSpawner without a pool: each Spawn instantiates a new copy and each Despawn
 * destroys one. Listeners get the object while it is usable, after it is placed and activated and
 * before it is destroyed.
 */
#pragma once
#include <utility>
#include <vector>

#include "core/pool/IPrefabSpawner.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"

// Copies a template picked at random under a parent; despawning destroys the copy.
template <class T>
class RandomPrefabSpawner : public IPrefabSpawner<T> {
public:
    RandomPrefabSpawner(std::vector<engine::Ref<T>> prefabs, engine::Transform* parentTo)
        : _prefabs(std::move(prefabs)), _parentTo(parentTo) {}

    engine::Event<T*>& ObjectWasSpawned() override { return objectWasSpawned_; }
    engine::Event<T*>& ObjectWillDespawn() override { return objectWillDespawn_; }

    // A copy at the pose, active; null (with an error) when there is no template to copy.
    T* Spawn(const glm::vec3& position, const glm::quat& rotation) override {
        T* prefab = MyExtensions::PickUpRandom(_prefabs).get();
        // Also catches a picked handle whose template has since been destroyed, since such a
        // handle reads as null.
        if (!prefab) {
            engine::Log::Error("RandomPrefabSpawner: no template to spawn");
            return nullptr;
        }
        engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), _parentTo.get());
        if (!copy) return nullptr;
        copy->transform().SetPositionAndRotation(position, rotation);
        // Activated explicitly, so the copy is active even when its template is kept inactive.
        copy->SetActive(true);
        T* obj = copy->GetComponent<T>();
        if (obj) objectWasSpawned_.Raise(obj);
        return obj;
    }

    void Despawn(T* obj) override {
        if (!obj) {
            engine::Log::Error("RandomPrefabSpawner: cannot despawn a missing object");
            return;
        }
        // Raised before Destroy because listeners may still look the object up;
        // RandomPrefabsSpawnerForPoints finds its list entry by comparing live handles with this
        // pointer.
        objectWillDespawn_.Raise(obj);
        engine::Destroy(obj->gameObject());
    }

private:
    std::vector<engine::Ref<T>> _prefabs;
    engine::Ref<engine::Transform> _parentTo;
    engine::Event<T*> objectWasSpawned_;
    engine::Event<T*> objectWillDespawn_;
};
