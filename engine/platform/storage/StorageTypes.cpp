/*
 * Keeps two lookups for storage values, from a name to a factory and from a C++ type back to its
 * name.
 */
#include "engine/platform/storage/StorageTypes.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/storage/StorageBox.h"

namespace engine {
namespace {
using Factory = StorageTypes::Factory;

struct Registry {
    std::unordered_map<std::string, Factory> byName;
    std::unordered_map<std::type_index, std::string> names;
};

// Built on the first call, so a registration made by a static initialiser in another source file
// finds it ready, whatever order the files are initialised in.
Registry& registry() {
    static Registry r;
    return r;
}

const RegisterStorageType<IntValue> intType("int");
const RegisterStorageType<FloatValue> floatType("float");
const RegisterStorageType<BoolValue> boolType("bool");
const RegisterStorageType<TextValue> textType("string");
const RegisterStorageType<IntListValue> intListType("int[]");
const RegisterStorageType<TextMapValue> textMapType("map<string,string>");
}  // namespace

void StorageTypes::Register(const std::string& name, std::type_index type, Factory factory) {
    Registry& r = registry();
    // A taken name keeps its first factory, and the later type gets no name from this call.
    if (r.byName.count(name)) {
        Log::Error("Storage type registered twice: " + name);
        return;
    }
    r.byName[name] = std::move(factory);
    // emplace keeps an existing entry: a type registered under two names can be created by both,
    // but NameOf answers the first.
    r.names.emplace(type, name);
}

std::shared_ptr<StorageValue> StorageTypes::Create(const std::string& name) {
    const Registry& r = registry();
    const auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second();
}

const std::string* StorageTypes::NameOf(const StorageValue& value) {
    const Registry& r = registry();
    // typeid of a polymorphic reference gives the object's own class, so a subclass needs its own
    // registration.
    const auto it = r.names.find(typeid(value));
    return it == r.names.end() ? nullptr : &it->second;
}

}  // namespace engine
