#pragma once
#include "core/pool/ComponentPool.h"
#include "core/pool/IPrefabSpawner.h"

// Takes objects from the scene's pool of T and returns them to it.
template <class T>
class ComponentPoolPrefabSpawner : public IPrefabSpawner<T> {
public:
    engine::Event<T*>& ObjectWasSpawned() override { return objectWasSpawned_; }
    engine::Event<T*>& ObjectWillDespawn() override { return objectWillDespawn_; }

    // An object from the pool at the pose; null when the scene has no pool of T.
    T* Spawn(const glm::vec3& position, const glm::quat& rotation) override {
        T* obj = ComponentPool<T>::Get();
        if (!obj) return nullptr;
        obj->transform().SetPositionAndRotation(position, rotation);
        objectWasSpawned_.Raise(obj);
        return obj;
    }

    void Despawn(T* obj) override {
        if (!obj) {
            engine::Log::Error("ComponentPoolPrefabSpawner: cannot despawn a missing object");
            return;
        }
        objectWillDespawn_.Raise(obj);
        ComponentPool<T>::Release(obj);
    }

private:
    engine::Event<T*> objectWasSpawned_;
    engine::Event<T*> objectWillDespawn_;
};
