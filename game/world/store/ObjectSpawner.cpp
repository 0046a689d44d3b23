/*
 * Picks random spots for store objects. SpawnObject instantiates a template under the spawner and
 * then moves it to a point of the collider's sphere, while GetSaveAreaPosition only computes a
 * point between two corner transforms and leaves the move to its caller.
 */
#include "world/store/ObjectSpawner.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"

static const auto reg = engine::RegisterComponent<ObjectSpawner>("ObjectSpawner")
                            .Field("SpawnCollider", &ObjectSpawner::SpawnCollider)
                            .Field("SaveAreaLeft", &ObjectSpawner::SaveAreaLeft)
                            .Field("SaveAreaRight", &ObjectSpawner::SaveAreaRight);

namespace {
// A uniformly random point of the unit ball.
glm::vec3 InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls inside the ball, which keeps the density
    // even. (0.9, 0.9, 0.9) sums to 2.43 and is drawn again; (0.5, 0.5, 0.5) sums to 0.75 and is
    // returned.
    for (;;) {
        const glm::vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}
}  // namespace

engine::GameObject* ObjectSpawner::SpawnObject(const engine::Template* prefab) {
    if (!prefab) {
        engine::Log::Error("ObjectSpawner: no template to spawn");
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(*prefab, &transform());
    // Without a collider the object lands on the spawner itself.
    glm::vec3 point = transform().position();
    if (const engine::SphereCollider* volume = SpawnCollider.get())
        point = volume->worldCenter() + InsideUnitSphere() * volume->radius;
    made->transform().setPosition(point);
    return made;
}

glm::vec3 ObjectSpawner::GetSaveAreaPosition() const {
    if (!SaveAreaLeft || !SaveAreaRight) {
        engine::Log::Error("ObjectSpawner: the save area has no corners; using the spawner's position");
        return transform().position();
    }
    const glm::vec3 left = SaveAreaLeft->position();
    const glm::vec3 right = SaveAreaRight->position();
    // Each axis is drawn separately, and the corners may come in either order: from 4 to 1, a draw
    // of 0.5 gives 4 + 0.5 * -3 = 2.5.
    return {left.x + engine::Random::Value() * (right.x - left.x),
            left.y + engine::Random::Value() * (right.y - left.y),
            left.z + engine::Random::Value() * (right.z - left.z)};
}
