#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Collider;
struct Collision;

// What the engine knows of one component class: its callbacks, execution order, factory and serialized
// fields.
struct ComponentType {
    std::string name;
    uint32_t callbacks = 0;
    int executionOrder = 0;
    bool orderSet = false;  // set by Order(); otherwise the order follows the base type's
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract or unregistered types
    std::vector<FieldInfo> fields;                        // own fields, then the base type's
    const ComponentType* base = nullptr;

    bool Has(Callback callback) const { return (callbacks & callback) != 0; }
    // Own and inherited serialized fields, base class first.
    std::vector<const FieldInfo*> AllFields() const;

    template <class T>
    static ComponentType& Of();
    // Registered type by name, or null.
    static const ComponentType* Find(const std::string& name);
    static void RegisterName(ComponentType& type);
    static std::vector<const ComponentType*> Registered();
    // Hands this type's order on to registered derived types that set none (registration order across
    // source files is not fixed, so a base may get its order after its derived types registered).
    static void InheritOrder(const ComponentType& base);
};

template <class T>
uint32_t DetectCallbacks();

template <class T>
ComponentType& ComponentType::Of() {
    static ComponentType* type = [] {
        auto* created = new ComponentType();
        created->name = TypeName<T>();
        created->type = typeid(T);
        created->callbacks = DetectCallbacks<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            created->factory = [] { return std::unique_ptr<Component>(new T()); };
        }
        return created;
    }();
    return *type;
}

// Fluent registration of a component class, done once from a static initialiser in the class's source file:
//   static const auto reg = engine::RegisterComponent<Mover>("Mover").Order(-10).Field("speed",
//   &Mover::speed);
template <class T>
class ComponentRegistration {
public:
    explicit ComponentRegistration(std::string name) : type_(ComponentType::Of<T>()) {
        type_.name = std::move(name);
        ComponentType::RegisterName(type_);
    }
    ComponentRegistration& Order(int order) {
        type_.executionOrder = order;
        type_.orderSet = true;
        ComponentType::InheritOrder(type_);
        return *this;
    }
    template <class B>
    ComponentRegistration& Base() {
        static_assert(std::is_base_of_v<B, T>);
        type_.base = &ComponentType::Of<B>();
        if (!type_.orderSet) {
            type_.executionOrder = type_.base->executionOrder;
            ComponentType::InheritOrder(type_);
        }
        return *this;
    }
    template <class M>
    ComponentRegistration& Field(std::string name, M T::*member) {
        type_.fields.push_back(MakeField<T>(std::move(name), member));
        return *this;
    }

private:
    ComponentType& type_;
};

template <class T>
ComponentRegistration<T> RegisterComponent(std::string name) {
    return ComponentRegistration<T>(std::move(name));
}

#define ENGINE_DETECT_CALLBACK(method, flag, ...)                                            \
    if constexpr (!std::is_same_v<decltype(&T::method), void (Component::*)(__VA_ARGS__)>) { \
        mask |= flag;                                                                        \
    }

template <class T>
uint32_t DetectCallbacks() {
    uint32_t mask = 0;
    ENGINE_DETECT_CALLBACK(Awake, kAwake)
    ENGINE_DETECT_CALLBACK(OnEnable, kOnEnable)
    ENGINE_DETECT_CALLBACK(Start, kStart)
    ENGINE_DETECT_CALLBACK(Update, kUpdate)
    ENGINE_DETECT_CALLBACK(LateUpdate, kLateUpdate)
    ENGINE_DETECT_CALLBACK(FixedUpdate, kFixedUpdate)
    ENGINE_DETECT_CALLBACK(OnDisable, kOnDisable)
    ENGINE_DETECT_CALLBACK(OnDestroy, kOnDestroy)
    ENGINE_DETECT_CALLBACK(OnTriggerEnter, kOnTriggerEnter, Collider*)
    ENGINE_DETECT_CALLBACK(OnTriggerStay, kOnTriggerStay, Collider*)
    ENGINE_DETECT_CALLBACK(OnTriggerExit, kOnTriggerExit, Collider*)
    ENGINE_DETECT_CALLBACK(OnCollisionEnter, kOnCollisionEnter, const Collision&)
    ENGINE_DETECT_CALLBACK(OnCollisionExit, kOnCollisionExit, const Collision&)
    ENGINE_DETECT_CALLBACK(OnApplicationFocus, kOnApplicationFocus, bool)
    ENGINE_DETECT_CALLBACK(OnApplicationPause, kOnApplicationPause, bool)
    return mask;
}

#undef ENGINE_DETECT_CALLBACK

}  // namespace engine
