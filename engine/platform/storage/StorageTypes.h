#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/platform/storage/StorageValue.h"

namespace engine {

// Registry of the value types a storage file may hold, by the name written in the file's type tags.
class StorageTypes {
public:
    using Factory = std::function<std::shared_ptr<StorageValue>()>;

    static void Register(const std::string& name, std::type_index type, Factory factory);
    // A new default value of the named type, or null when the name is not registered.
    static std::shared_ptr<StorageValue> Create(const std::string& name);
    // The registered name of the value's own type, or null when the type is not registered.
    static const std::string* NameOf(const StorageValue& value);
};

// Registers a value type once, from a static initialiser in its source file:
//   static const engine::RegisterStorageType<FurnitureRecord> reg("FurnitureRecord");
template <class T>
struct RegisterStorageType {
    static_assert(std::is_base_of_v<StorageValue, T>);
    explicit RegisterStorageType(const std::string& name) {
        StorageTypes::Register(name, typeid(T), [] { return std::make_shared<T>(); });
    }
};

}  // namespace engine
