#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/utils/RandomizedSequence.h"
#include "engine/core/Engine.h"
#include "engine/render/Bounds.h"

// Extension operations on engine types, texts and collections, used all over the game.
class MyExtensions {
public:
    // ---- layer masks (one bit per layer) ----
    static int ToMask(int layer) { return static_cast<int>(1u << (layer & 31)); }
    static int ToLayerMask(int layer) { return layer; }
    static bool ContainsLayer(int mask, int layerAsBits) { return (layerAsBits & mask) != 0; }
    static bool OnlyLayer(int mask, int layerAsBits) { return layerAsBits == mask; }
    static bool NoLayer(int mask, int layerAsBits) { return (layerAsBits & mask) == 0; }
    static bool AmongOtherLayers(int mask, int layerAsBits) {
        return (layerAsBits & mask) != 0 && layerAsBits != mask;
    }
    static bool OtherLayersThan(int mask, int layerAsBits) { return layerAsBits != mask; }

    // ---- vectors, texts, colours ----
    static bool StringHasValue(const std::string& value) { return !value.empty(); }
    static bool StringHasValue(const char* value) { return value != nullptr && *value != '\0'; }
    // Distance in the horizontal plane; heights are ignored.
    static float FlatDistance(const glm::vec3& one, const glm::vec3& two);
    // The x and z of position with the y of toAlign; a missing transform logs an error and counts as the
    // origin.
    static glm::vec3 AlignWithHeight(const glm::vec3& position, const glm::vec3& toAlign);
    static glm::vec3 AlignWithHeight(const engine::Transform* position, const glm::vec3& toAlign);
    static glm::vec3 AlignWithHeight(const glm::vec3& position, const engine::Transform* toAlign);
    static glm::vec3 AlignWithHeight(const engine::Transform* position, const engine::Transform* toAlign);
    // Each component as a 7-significant-digit decimal rounded to precision places, ties to even.
    // A precision outside 0..28 logs an error and leaves the vector unchanged.
    static glm::vec3 RoundToPlaces(const glm::vec3& value, int precision);
    // The renderer's colour with alpha = value clamped into [min, max]; the renderer is not changed.
    template <class SpriteRendererT>
    static glm::vec4 ClampAlpha(const SpriteRendererT* renderer, float value, float min, float max);
    // The twelve edges of the box as debug lines kept howLong seconds, coloured per edge.
    static void DrawDebug(const engine::Bounds& b, float howLong);
    // The same edges as gizmo lines, all yellow.
    static void DrawGizmos(const engine::Bounds& b);

    // ---- scene objects and components ----
    static std::vector<engine::Transform*> GetChildren(const engine::Transform* target);
    // Every descendant: for each child in order, its own descendants first, then the child.
    static std::vector<engine::Transform*> GetAllChildren(const engine::Transform* target);
    // The transform and its descendants that bear the tag, depth first, parents before children.
    static std::vector<engine::Ref<engine::Transform>> FindTransformsWithTag(engine::Transform& root,
                                                                             const std::string& tag);
    template <class T>
    static std::vector<T*> GetComponentsImplementing(const engine::GameObject* target, bool inChildrenAlso,
                                                     bool inParent = false);
    template <class T>
    static T* GetComponentImplementing(const engine::GameObject* target, bool inChildrenAlso);
    // Climbs one level at a time; at each level looks into the siblings' subtrees before going higher.
    template <class T>
    static T* GetComponentInParentChildren(const engine::GameObject* target);
    static engine::Component* GetComponentInParentChildren(const engine::GameObject* target,
                                                           const engine::ComponentType& type);
    // For each type in order, the first component of it on the object or its active descendants.
    static engine::Component* GetAnyComponentInChildren(
        const engine::GameObject* target, const std::vector<const engine::ComponentType*>& oneOf);
    template <class T>
    static std::vector<T*> FindChildrenComponentWithTag(const engine::GameObject* target,
                                                        const std::string& tag);
    // Whether a component's type is the given registered type or derives from it.
    static bool IsOfType(const engine::Component* component, const engine::ComponentType& type);

    // ---- collections ----
    template <class T>
    static bool InBounds(const std::vector<T>* list, int index) {
        return list != nullptr && !list->empty() && index >= 0 && index < static_cast<int>(list->size());
    }
    template <class T>
    static bool InBounds(const std::vector<T>& list, int index) {
        return InBounds(&list, index);
    }
    // Wraps the index both ways (-1 is the last element). An empty list logs an error and gives T{}.
    template <class T>
    static T IndexAtLooped(const std::vector<T>& collection, int index);
    // A uniformly random element. An empty array logs an error and gives T{}.
    template <class T>
    static T PickUpRandom(const std::vector<T>& array);
    // The elements in a random order drawn again at every enumeration of the result.
    template <class T>
    static RandomizedSequence<T> Randomized(const std::vector<T>& source) {
        return RandomizedSequence<T>(source);
    }
    template <class T, class Predicate>
    static bool Exists(const std::vector<T>& array, Predicate&& action) {
        return std::any_of(array.begin(), array.end(), std::forward<Predicate>(action));
    }
    // Calls the action with each element and its index.
    template <class T, class Action>
    static void ForEach(const std::vector<T>& source, Action&& action) {
        int index = 0;
        for (const T& element : source) action(element, index++);
    }
    template <class T>
    static T Identity(T x) {
        return x;
    }
    template <class A, class B>
    static std::pair<A, B> TupleIdentity(A x, B y) {
        return {std::move(x), std::move(y)};
    }

private:
    static void LogEmpty(const char* operation);
};

template <class SpriteRendererT>
glm::vec4 MyExtensions::ClampAlpha(const SpriteRendererT* renderer, float value, float min, float max) {
    if (!renderer) {
        engine::Log::Error("ClampAlpha: the sprite renderer is missing");
        return glm::vec4(1.0f);
    }
    glm::vec4 color = renderer->color;
    // Clamp as the game expects it: below min gives min, else above max gives max.
    color.a = value < min ? min : (value > max ? max : value);
    return color;
}

template <class T>
std::vector<T*> MyExtensions::GetComponentsImplementing(const engine::GameObject* target, bool inChildrenAlso,
                                                        bool inParent) {
    if (!target) {
        engine::Log::Error("GetComponentsImplementing: the target object is missing");
        return {};
    }
    if (inChildrenAlso) return target->GetComponentsInChildren<T>();
    if (inParent) return target->GetComponentsInParent<T>();
    return target->GetComponents<T>();
}

template <class T>
T* MyExtensions::GetComponentImplementing(const engine::GameObject* target, bool inChildrenAlso) {
    std::vector<T*> found = GetComponentsImplementing<T>(target, inChildrenAlso, false);
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* MyExtensions::GetComponentInParentChildren(const engine::GameObject* target) {
    while (target) {
        T* found = target->GetComponentInParent<T>();
        const engine::Transform* parent = target->transform().parent();
        if (found || !parent) return found;
        for (const engine::Transform* sibling : parent->children()) {
            if (sibling->gameObject() == target) continue;
            if (T* inSibling = sibling->gameObject()->GetComponentInChildren<T>()) return inSibling;
        }
        target = parent->gameObject();
    }
    return nullptr;
}

template <class T>
std::vector<T*> MyExtensions::FindChildrenComponentWithTag(const engine::GameObject* target,
                                                           const std::string& tag) {
    std::vector<T*> found;
    if (!target) {
        engine::Log::Error("FindChildrenComponentWithTag: the target object is missing");
        return found;
    }
    for (T* component : target->GetComponentsInChildren<T>()) {
        const auto* asComponent = dynamic_cast<const engine::Component*>(component);
        if (asComponent && asComponent->gameObject()->CompareTag(tag)) found.push_back(component);
    }
    return found;
}

template <class T>
T MyExtensions::IndexAtLooped(const std::vector<T>& collection, int index) {
    if (collection.empty()) {
        LogEmpty("IndexAtLooped");
        return T{};
    }
    const int count = static_cast<int>(collection.size());
    const int wrapped = ((index % count) + count) % count;
    return collection[static_cast<size_t>(wrapped)];
}

template <class T>
T MyExtensions::PickUpRandom(const std::vector<T>& array) {
    if (array.empty()) {
        LogEmpty("PickUpRandom");
        return T{};
    }
    return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
}
