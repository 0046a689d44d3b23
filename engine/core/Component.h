#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
class GameObject;
class Scene;
class Transform;
struct ComponentType;

// Base of every behaviour on a scene object. Override only the callbacks the component needs: the scene
// calls a callback only on component types that override it.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Scene* scene() const;
    const ComponentType& type() const { return *type_; }
    bool HasCallback(Callback callback) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Component name is the object's name.
    const std::string& objectName() const;
    std::string ToString() const override;
    bool destroyPending() const { return destroyPending_; }
    uint64_t sequence() const { return sequence_; }

    // Component lookups on this component's object (the object's lookups, for brevity in game code).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component; its first segment runs before this returns. Refused with a
    // warning when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awakeCalled_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and OnDisable still owed
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
};

// Ends an object or component at the end of the frame (children with their parent).
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine

#include "engine/core/GameObject.h"
