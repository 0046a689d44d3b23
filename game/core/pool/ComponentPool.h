#pragma once
#include <memory>
#include <string>

#include "core/pool/ObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"

// The scene's pool of copies of one component template. Copies live under the pool's object while kept
// (inactive) and are active while taken. Derive a concrete pool per type and register it with the pool's
// fields:
//   class BlotsPool : public ComponentPool<Blot> {};
//   static const auto reg =
//   ComponentPool<Blot>::WithFields(engine::RegisterComponent<BlotsPool>("BlotsPool"));
template <class T>
class ComponentPool : public engine::Component {
public:
    // Kept objects beyond this are destroyed on release.
    static constexpr int kMaxKept = 10000;

    // The template to copy.
    engine::Ref<T> _prefab;
    // Initial capacity of the pool's store.
    int _initialCapacity = 20;

    void Awake() override;

    // Adds the pool's serialized fields to a concrete pool's registration.
    template <class Pool>
    static engine::ComponentRegistration<Pool> WithFields(engine::ComponentRegistration<Pool> registration) {
        registration.Field("_prefab", static_cast<engine::Ref<T> Pool::*>(&Pool::_prefab));
        registration.Field("_initialCapacity", static_cast<int Pool::*>(&Pool::_initialCapacity));
        return registration;
    }

    // An active object from the scene's pool; null (with an error) when the scene has no pool of T.
    static T* Get();
    // Returns an object to the scene's pool: its tweens are killed, it is deactivated and moved under the
    // pool.
    static void Release(T* obj);

protected:
    // The pool component of T in the scene; a destroyed pool reads as absent.
    static engine::Ref<ComponentPool>& Instance() {
        static engine::Ref<ComponentPool> instance;
        return instance;
    }

private:
    static ComponentPool* LivePool();
    // Kills the tweens of the object, its children, their components and their renderers' materials.
    static void KillTweens(engine::GameObject& object);
    T* CreateCopy();

    std::unique_ptr<ObjectPool<T>> _objectPool;
};

template <class T>
void ComponentPool<T>::Awake() {
    if (ComponentPool* first = Instance().get(); first && first != this) {
        engine::Log::Error("ComponentPool<" + engine::TypeName<T>() + ">: a second pool on '" +
                           gameObject()->name() + "' is ignored; the pool on '" +
                           first->gameObject()->name() + "' stays in use");
        return;
    }
    Instance() = this;
    typename ObjectPool<T>::Callbacks callbacks;
    callbacks.create = [this] { return CreateCopy(); };
    callbacks.onGet = [](T* obj) { obj->gameObject()->SetActive(true); };
    callbacks.onRelease = [this](T* obj) {
        obj->gameObject()->SetActive(false);
        obj->transform().SetParent(&transform());
    };
    callbacks.onDestroy = [](T* obj) { engine::Destroy(obj->gameObject()); };
    _objectPool = std::make_unique<ObjectPool<T>>(std::move(callbacks), true, _initialCapacity, kMaxKept);
}

template <class T>
T* ComponentPool<T>::CreateCopy() {
    if (!_prefab) {
        engine::Log::Error("ComponentPool<" + engine::TypeName<T>() + ">: the template is missing");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(_prefab->gameObject(), &transform());
    if (!copy) return nullptr;
    copy->SetActive(false);
    T* component = copy->GetComponent<T>();
    if (!component) {
        engine::Log::Error("ComponentPool<" + engine::TypeName<T>() + ">: the copy has no such component");
        engine::Destroy(copy);
    }
    return component;
}

template <class T>
ComponentPool<T>* ComponentPool<T>::LivePool() {
    ComponentPool* pool = Instance().get();
    if (!pool || !pool->_objectPool) {
        engine::Log::Error("ComponentPool<" + engine::TypeName<T>() + "> is not instantiated!");
        return nullptr;
    }
    return pool;
}

template <class T>
T* ComponentPool<T>::Get() {
    ComponentPool* pool = LivePool();
    return pool ? pool->_objectPool->Get() : nullptr;
}

template <class T>
void ComponentPool<T>::Release(T* obj) {
    ComponentPool* pool = LivePool();
    if (!pool) return;
    if (!obj) {
        engine::Log::Error("ComponentPool<" + engine::TypeName<T>() + ">: cannot release a missing object");
        return;
    }
    // A fading object must not come back through its tween's completion once it is in the pool.
    KillTweens(*obj->gameObject());
    pool->_objectPool->Release(obj);
}

template <class T>
void ComponentPool<T>::KillTweens(engine::GameObject& object) {
    engine::Tweens::Kill(&object);
    engine::Tweens::Kill(&object.transform());
    for (const auto& component : object.components()) {
        engine::Tweens::Kill(component.get());
        if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get())) {
            for (const auto& material : renderer->sharedMaterials()) {
                if (material) engine::Tweens::Kill(engine::TweenTarget(material));
            }
        }
    }
    for (engine::Transform* child : object.transform().children()) KillTweens(*child->gameObject());
}
