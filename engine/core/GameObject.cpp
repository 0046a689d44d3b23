/*
 * Handles a game object's life, its components and its active state. Every component, whether
 * built by a factory or by the template, enters through Attach, which links it to its owner before
 * the scene hears of it. Changes of the active flag or of the parent both end in RefreshActive,
 * which updates the subtree and hands the affected components to the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), transform_(*this) {
    name_ = std::move(name);
}

GameObject::~GameObject() {
    // All are marked before the first is destroyed, so a destructor that looks up a sibling finds
    // none.
    for (auto& component : components_) {
        component->destroyPending_ = true;
    }
    // Done by hand because tag_ is declared after components_ and would otherwise be gone before
    // the component destructors run.
    components_.clear();
}

void GameObject::setName(std::string name) {
    name_ = std::move(name);
    for (auto& component : components_) component->name_ = name_;
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.factory) {
        Log::Error("Cannot add component of type " + type.name + ": it has no factory");
        return nullptr;
    }
    return Attach(type.factory(), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->type_ = &type;
    raw->name_ = name_;
    components_.push_back(std::move(component));
    // Comes last, since the scene receives the component with its owner, type and name already in
    // place.
    scene_->Attached(*raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    // Under an inactive parent the result stays inactive, so RefreshActive stops at once and only
    // activeSelf_ has changed.
    RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::OnHierarchyChanged() {
    const Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    // Collect the subtree whose state flips, then run its callbacks in execution order.
    std::vector<Component*> activated;
    std::vector<Component*> deactivated;
    std::vector<std::pair<GameObject*, bool>> stack{{this, parentActive}};
    while (!stack.empty()) {
        auto [object, parentIsActive] = stack.back();
        stack.pop_back();
        const bool nowActive = parentIsActive && object->activeSelf_;
        // The children's state depends on this one, so if it did not change the whole branch is
        // already right.
        if (nowActive == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = nowActive;
        for (auto& component : object->components_) {
            object->scene_->Touched(*component, true);
            (nowActive ? activated : deactivated).push_back(component.get());
        }
        const auto& children = object->transform_.children();
        // Pushed in reverse so that the first child is popped first, which keeps the lists in
        // hierarchy order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({(*it)->gameObject(), nowActive});
    }
    // Runs only after the whole subtree has its new flags, so callbacks never see it half
    // switched.
    for (Component* component : deactivated) scene_->DisableComponent(*component);
    if (!activated.empty()) {
        if (scene_->deferDepth_ > 0) {
            for (Component* component : activated) scene_->awakeQueue_.push_back(component);
        } else {
            scene_->ActivateComponents(std::move(activated));
        }
    }
}

Object* ResolveForType(Object* target, const std::type_info& wanted) {
    if (!target) return nullptr;
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object) {
        if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
        if (auto* transform = dynamic_cast<Transform*>(target)) object = transform->gameObject();
    }
    // A stored component wanted as a Transform thus yields its owner's transform.
    if (wanted == typeid(GameObject)) return object;
    if (wanted == typeid(Transform)) return object ? &object->transform() : nullptr;
    return target;
}

}  // namespace engine
