#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"

// Puts copies of a template into the world and takes them away again.
template <class T>
class IPrefabSpawner {
public:
    virtual ~IPrefabSpawner() = default;
    // Raised with each object right after it was spawned.
    virtual engine::Event<T*>& ObjectWasSpawned() = 0;
    // Raised with each object right before it is despawned.
    virtual engine::Event<T*>& ObjectWillDespawn() = 0;
    virtual T* Spawn(const glm::vec3& position, const glm::quat& rotation) = 0;
    virtual void Despawn(T* obj) = 0;
};
