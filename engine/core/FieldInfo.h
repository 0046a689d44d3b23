#pragma once
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class Object;

// Turns references into file ids while writing, and file ids back into objects while reading.
struct FieldContext {
    std::function<nlohmann::json(const Object*)> writeReference;
    std::function<Object*(const nlohmann::json&)> readReference;
};

// One serialized field of a component type: read and written as JSON through the type's codec.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(const Component&, nlohmann::json&, const FieldContext&)> write;
    std::function<void(Component&, const nlohmann::json&, const FieldContext&)> read;
};

template <class T, class M>
FieldInfo MakeField(std::string name, M T::*member);

}  // namespace engine

#include "engine/core/FieldCodec.h"
