/*
 * Declares the scene object and defines its component lookups, which are templates and so must sit
 * in the header. Each lookup comes down to a walk over components_ with ComponentCast, repeated up
 * the parent chain or down through VisitChildren for the wider searches. Component's own lookups
 * are defined at the end, where GameObject is complete, and simply ask the owner. The pointers
 * handed out are not owning; the components belong to the object that holds them.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A scene object: name, tag, layer, active flag, transform and the components it owns.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    std::string ToString() const override { return name_ + " (GameObject)"; }
    void setName(std::string name) override;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers are 0-31; anything else is refused with an error.
    void setLayer(int layer);

    // The object's own switch, which can be on while an inactive parent keeps activeInHierarchy
    // false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyPending() const { return destroyPending_; }
    // Marks the object to survive scene loads (the game runs one scene; the flag is kept for inspection).
    void DontDestroyOnLoad() { persistent_ = true; }
    bool persistent() const { return persistent_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component made by a registered type's factory; null (with an error) when it has none.
    Component* AddComponent(const ComponentType& type);

    // Components on this object that are T or derive from or implement T, skipping ones pending destruction.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        // On failure out is set to null, not left at its old value.
        out = GetComponent<T>();
        return out != nullptr;
    }
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    // This object, then its children depth first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void OnHierarchyChanged();
    void RefreshActive(bool parentActive);
    template <class T, class Visit>
    void VisitChildren(bool includeInactive, Visit&& visit) const;

    Scene* scene_;
    // Held by value and outside components_, so GetComponent does not find it.
    Transform transform_;
    // Kept in the order of adding, which decides which match GetComponent returns.
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's state; RefreshActive keeps it current, so
    // reading it needs no climb.
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move empties the pointer, and it keeps the T type that Attach would lose.
    T* raw = component.get();
    // Of creates the type record on first use, so a class that was never registered can still be
    // added this way.
    Attach(std::move(component), ComponentType::Of<T>());
    return raw;
}

// Returns the first match in the order of adding, or null. T may be an interface, since
// ComponentCast falls back on a dynamic cast.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->destroyPending()) continue;
        if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->destroyPending()) continue;
        if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* current = &transform_; current; current = current->parent()) {
        const GameObject* object = current->gameObject();
        // Skips this object but keeps climbing, because an object that is switched off itself can
        // still have an active parent.
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

// Matches come nearest object first, and within one object in the order of adding.
template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const Transform* current = &transform_; current; current = current->parent()) {
        const GameObject* object = current->gameObject();
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* match : object->GetComponents<T>()) found.push_back(match);
    }
    return found;
}

// Calls visit on this object and then on its descendants, parents before children. When visit
// returns false only the branch below that object is left out; its siblings are still visited.
template <class T, class Visit>
void GameObject::VisitChildren(bool includeInactive, Visit&& visit) const {
    // Ends the branch, since nothing below an inactive object is active in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return;
    // Holds even with includeInactive, so a whole branch pending destruction is left out.
    if (destroyPending_) return;
    if (!visit(this)) return;
    for (Transform* child : transform_.children()) {
        // Passed on as an lvalue, so one callable and its captured state serve the entire walk.
        child->gameObject()->VisitChildren<T>(includeInactive, visit);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    VisitChildren<T>(includeInactive, [&](const GameObject* object) {
        // The walk goes on to siblings after a match. If the first child matches, the second still
        // gets here, and without this test its own lookup would overwrite the result.
        if (result) return false;
        result = object->GetComponent<T>();
        return result == nullptr;
    });
    return result;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitChildren<T>(includeInactive, [&](const GameObject* object) {
        for (T* match : object->GetComponents<T>()) found.push_back(match);
        // Always goes deeper, since a match on a parent does not rule out more below it.
        return true;
    });
    return found;
}

}  // namespace engine

namespace engine {

// Needs gameObject_, which Attach sets after construction, so none of these lookups can be used in
// a component's constructor.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
// The search starts at the component's own object, so it can return the calling component itself.
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
