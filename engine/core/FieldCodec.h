/*
 * Turns component fields into JSON and back, choosing the codec at compile time from the member's
 * type. MakeField wraps that codec in a FieldInfo whose two functions take a plain Component, so
 * callers need not know the class or the member type. Lists go through the codec of their element,
 * and references go through the functions in the FieldContext. A reader throws on JSON of the
 * wrong kind, and the wrapper made by MakeField logs it.
 */
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/FieldInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

// How one field type is written to and read from JSON. Plain data, enums, vectors, glm types and handles are
// covered here; a struct opts in with free functions to_json/from_json found by lookup.
template <class M, class = void>
struct FieldCodec {
    static const char* Name() { return "struct"; }
    static void Write(const M& value, nlohmann::json& out, const FieldContext&) { out = value; }
    static void Read(M& value, const nlohmann::json& in, const FieldContext&) { value = in.get<M>(); }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> || std::is_same_v<M, std::string>>> {
    // The bool test comes first because bool is an arithmetic type too and would otherwise be
    // reported as "int".
    static const char* Name() {
        return std::is_same_v<M, bool>          ? "bool"
               : std::is_floating_point_v<M>    ? "float"
               : std::is_same_v<M, std::string> ? "string"
                                                : "int";
    }
    static void Write(const M& value, nlohmann::json& out, const FieldContext&) { out = value; }
    static void Read(M& value, const nlohmann::json& in, const FieldContext&) { value = in.get<M>(); }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
    static const char* Name() { return "enum"; }
    // The number is stored, not the enumerator's name, so renumbering an enum changes the meaning
    // of data already saved.
    static void Write(const M& value, nlohmann::json& out, const FieldContext&) {
        out = static_cast<std::underlying_type_t<M>>(value);
    }
    static void Read(M& value, const nlohmann::json& in, const FieldContext&) {
        value = static_cast<M>(in.get<std::underlying_type_t<M>>());
    }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static const char* Name() { return "vector"; }
    static void Write(const V& value, nlohmann::json& out, const FieldContext&) {
        out = nlohmann::json::array();
        for (glm::length_t i = 0; i < N; ++i) out.push_back(value[i]);
    }
    // Reads as many elements as both sides have: [1, 2] read into a vec3 of (0, 0, 5) gives (1, 2,
    // 5), and extra elements are ignored.
    static void Read(V& value, const nlohmann::json& in, const FieldContext&) {
        for (glm::length_t i = 0; i < N && i < static_cast<glm::length_t>(in.size()); ++i)
            value[i] = in[i].get<float>();
    }
};

template <>
struct FieldCodec<glm::quat> {
    static const char* Name() { return "quaternion"; }
    // Stored as x, y, z, w.
    static void Write(const glm::quat& q, nlohmann::json& out, const FieldContext&) {
        out = {q.x, q.y, q.z, q.w};
    }
    static void Read(glm::quat& q, const nlohmann::json& in, const FieldContext&) {
        // The constructor takes w first while the file has it last, so the stored identity [0, 0,
        // 0, 1] becomes quat(1, 0, 0, 0). Any other length leaves the value as it was.
        if (in.size() == 4)
            q = glm::quat(in[3].get<float>(), in[0].get<float>(), in[1].get<float>(), in[2].get<float>());
    }
};

// Resolves a stored reference to the wanted type; defined with the scene object so that transforms resolve.
Object* ResolveForType(Object* target, const std::type_info& wanted);
template <class T>
T* CastReference(Object* target) {
    if (!target) return nullptr;
    // For these two types ResolveForType returns exactly the wanted object or null, so a static
    // cast is enough. For others it hands the target back unchanged and the dynamic cast decides.
    if constexpr (std::is_same_v<T, Transform> || std::is_same_v<T, GameObject>) {
        return static_cast<T*>(ResolveForType(target, typeid(T)));
    } else {
        return dynamic_cast<T*>(ResolveForType(target, typeid(T)));
    }
}

template <class T>
struct FieldCodec<Ref<T>> {
    static const char* Name() { return "reference"; }
    static void Write(const Ref<T>& value, nlohmann::json& out, const FieldContext& context) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = value.get();
        } else {
            // T may be an interface that does not derive from Object, so the object behind it has
            // to be found at run time.
            object = dynamic_cast<const Object*>(value.get());
        }
        out = object && context.writeReference ? context.writeReference(object) : nlohmann::json();
    }
    // A null in the file clears the reference silently; the error is only for an object that was
    // found but does not fit T.
    static void Read(Ref<T>& value, const nlohmann::json& in, const FieldContext& context) {
        Object* target = in.is_null() || !context.readReference ? nullptr : context.readReference(in);
        value = CastReference<T>(target);
        if (target && !value.get())
            Log::Error("Reference to " + target->ToString() + " is not a " + TypeName<T>());
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static const char* Name() { return "list"; }
    static void Write(const std::vector<E>& list, nlohmann::json& out, const FieldContext& context) {
        out = nlohmann::json::array();
        for (const E& element : list) {
            nlohmann::json item;
            FieldCodec<E>::Write(element, item, context);
            out.push_back(std::move(item));
        }
    }
    // Clearing first makes resize build fresh elements, so a short vector in the file cannot pick
    // up leftovers from the old list. Anything but an array leaves the list empty.
    static void Read(std::vector<E>& list, const nlohmann::json& in, const FieldContext& context) {
        list.clear();
        if (!in.is_array()) return;
        list.resize(in.size());
        for (size_t i = 0; i < in.size(); ++i) FieldCodec<E>::Read(list[i], in[i], context);
    }
};

template <class T, class M>
FieldInfo MakeField(std::string name, M T::*member) {
    FieldInfo field;
    field.name = name;
    field.typeName = FieldCodec<M>::Name();
    // The static cast does no check, so the component passed in must really be a T.
    field.write = [member](const Component& component, nlohmann::json& out, const FieldContext& context) {
        FieldCodec<M>::Write(static_cast<const T&>(component).*member, out, context);
    };
    field.read = [member, name](Component& component, const nlohmann::json& in, const FieldContext& context) {
        // Stops a bad value here with an error in the log; what the codec had already stored
        // before the throw stays.
        try {
            FieldCodec<M>::Read(static_cast<T&>(component).*member, in, context);
        } catch (const std::exception& error) {
            Log::Error("Field '" + name + "' could not be read: " + error.what());
        }
    };
    return field;
}

}  // namespace engine
