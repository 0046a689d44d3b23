#pragma once
#include <coroutine>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"

namespace engine {

// Owns the scene objects, runs their callbacks in execution order, their routines and the scene systems.
class Scene {
public:
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the loop runs; the most recently made scene unless set otherwise.
    static Scene* Current();
    static void SetCurrent(Scene* scene);
    const std::string& name() const { return name_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Every live object in creation order.
    std::vector<GameObject*> AllObjects() const;
    // First active root or descendant with this name, or a "a/b" path from a root.
    GameObject* Find(const std::string& name) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Creation callbacks of components added while deferred wait until the outermost EndDeferAwake, then run
    // in execution order; scene loading and instantiation use this so every creation runs before any start.
    void BeginDeferAwake() { ++deferDepth_; }
    void EndDeferAwake();

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Runs the pending destructions now (the loop calls it at the end of each frame).
    void FlushDestroyed();

    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    // Frame phases, called by the loop in this order.
    void RunFixedStep(float fixedDelta);
    void RunInputSample();
    void RunStart();
    void RunUpdate();
    void RunRoutines();
    void RunAfterRoutines(float delta);
    void RunAnimate(float delta);
    void RunLateUpdate();
    void RunRender();
    void RunEndOfFrame();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner);
    size_t RunningRoutines() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    // Components with one per-frame callback, kept sorted by execution order then creation.
    struct CallbackList {
        std::vector<Component*> items;
        std::vector<Component*> pending;
        bool hasGaps = false;
    };
    struct RoutineEntry {
        uint64_t id = 0;
        Component* owner = nullptr;
        std::coroutine_handle<Routine::promise_type> handle;
        bool running = false;
        bool finished = false;
    };

    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    void SetRootIndex(GameObject* object, int index);
    void Attached(Component& component);
    void ActivateComponents(std::vector<Component*> components);
    void AwakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Register(CallbackList& list, Component& component);
    void Unregister(CallbackList& list, Component& component);
    void Merge(CallbackList& list);
    template <class Call>
    void Dispatch(CallbackList& list, Call&& call);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ResumeRoutine(RoutineEntry& entry);
    void FinishRoutine(RoutineEntry& entry);
    void RemoveFromQueues(Component& component);
    // Drops the kept FindObjectsOfType answers this component is in or may join: it came, is going or goes,
    // or (activeOnly) its object's active state in the hierarchy flipped, which only the active-only answers
    // see.
    void Touched(Component& component, bool activeOnly = false);

    // A FindObjectsOfType answer (the matches as void*, each cast from its T*), whether it still holds, and
    // whether a component is of its type.
    struct TypeQuery {
        bool current = false;
        bool (*matches)(Component*) = nullptr;
        std::vector<void*> found;
    };

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    CallbackList update_, lateUpdate_, fixedUpdate_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> awakeQueue_;
    std::vector<GameObject*> objectsToDestroy_;
    std::vector<Component*> componentsToDestroy_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemsByType_;
    uint64_t nextSequence_ = 0;
    uint64_t nextRoutineId_ = 0;
    int deferDepth_ = 0;
    bool tearingDown_ = false;
    // Frame code asks for the same types every frame (canvases, animations); the answers are kept per type,
    // for active-only [0] and with inactive objects [1], until a component of that type comes or goes or
    // (active-only) its object is switched on or off.
    mutable std::unordered_map<std::type_index, TypeQuery> typeQueries_[2];
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (object->destroyPending() || (!includeInactive && !object->activeInHierarchy())) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    TypeQuery& query = typeQueries_[includeInactive ? 1 : 0][std::type_index(typeid(T))];
    if (!query.current) {
        query.matches = [](Component* component) { return ComponentCast<T>(component) != nullptr; };
        query.found.clear();
        for (const auto& object : objects_) {
            if (object->destroyPending() || (!includeInactive && !object->activeInHierarchy())) continue;
            for (const auto& component : object->components()) {
                if (component->destroyPending()) continue;
                if (T* match = ComponentCast<T>(component.get())) query.found.push_back(match);
            }
        }
        query.current = true;
    }
    std::vector<T*> found;
    found.reserve(query.found.size());
    for (void* match : query.found) found.push_back(static_cast<T*>(match));
    return found;
}

template <class T>
T& Scene::System() {
    auto it = systemsByType_.find(typeid(T));
    if (it != systemsByType_.end()) return *static_cast<T*>(it->second);
    auto system = std::make_unique<T>(*this);
    T* raw = system.get();
    systems_.push_back(std::move(system));
    systemsByType_[typeid(T)] = raw;
    return *raw;
}

template <class T>
T* Scene::FindSystem() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
