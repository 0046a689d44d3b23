/*
 * Copies a randomly picked template under the parent, places it and reports the copy's T component
 * through events. Spawn and Despawn mirror each other: the spawn event follows the placing, and
 * the despawn event precedes the destruction. Failures are logged or come back as null, and no
 * event is raised for them.
 */
#pragma once
#include <utility>
#include <vector>

#include "core/pool/IPrefabSpawner.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateRef.h"

// Makes a random one of its template files under a parent; despawning destroys the copy.
template <class T>
class RandomTemplateSpawner : public IPrefabSpawner<T> {
public:
    RandomTemplateSpawner(std::vector<engine::TemplateRef> templates, engine::Transform* parentTo)
        : _templates(std::move(templates)), _parentTo(parentTo) {}

    engine::Event<T*>& ObjectWasSpawned() override { return objectWasSpawned_; }
    engine::Event<T*>& ObjectWillDespawn() override { return objectWillDespawn_; }

    // A copy at the pose; null (with an error) without a template or when the copy has no T.
    T* Spawn(const glm::vec3& position, const glm::quat& rotation) override {
        if (_templates.empty()) {
            engine::Log::Error("RandomTemplateSpawner: no template to spawn");
            return nullptr;
        }
        engine::GameObject* copy =
            engine::Instantiate(MyExtensions::PickUpRandom(_templates), _parentTo.get());
        if (!copy) return nullptr;
        // The pose is set before the event is raised, so listeners find the object already in
        // place.
        copy->transform().SetPositionAndRotation(position, rotation);
        T* obj = copy->GetComponent<T>();
        if (!obj) {
            engine::Log::Error("RandomTemplateSpawner: the copy has no " + engine::TypeName<T>());
            // Without this the copy would stay in the scene although the caller got null and could
            // not despawn it.
            engine::Destroy(copy);
            return nullptr;
        }
        objectWasSpawned_.Raise(obj);
        return obj;
    }

    void Despawn(T* obj) override {
        if (!obj) {
            engine::Log::Error("RandomTemplateSpawner: cannot despawn a missing object");
            return;
        }
        // Raised before the destruction, so listeners can still use the object, for example to
        // drop their references to it.
        objectWillDespawn_.Raise(obj);
        engine::Destroy(obj->gameObject());
    }

private:
    std::vector<engine::TemplateRef> _templates;
    engine::Ref<engine::Transform> _parentTo;
    engine::Event<T*> objectWasSpawned_;
    engine::Event<T*> objectWillDespawn_;
};
