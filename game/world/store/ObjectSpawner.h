#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SphereCollider;
class Template;
class Transform;
}  // namespace engine

// The delivery area: new boxes appear at random points of its sphere, misplaced restored boxes go to a random
// point of its save area.
class ObjectSpawner : public engine::Component {
public:
    // The delivery volume.
    engine::Ref<engine::SphereCollider> SpawnCollider;
    // Opposite corners of the save area.
    engine::Ref<engine::Transform> SaveAreaLeft;
    engine::Ref<engine::Transform> SaveAreaRight;

    // A new object from the template under the spawner at a random point of the delivery volume; none
    // (logged) without a template.
    engine::GameObject* SpawnObject(const engine::Template* prefab);
    // A random point of the box between the two save-area corners; the spawner's position without them.
    glm::vec3 GetSaveAreaPosition() const;
};
