/*
 * Keeps the name-to-type map that registration fills and lookups read, and passes execution order
 * down the chain of base types.
 */
#include "engine/core/ComponentType.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on first use, so static initialisers in other source files can register before this one's
// have run.
std::map<std::string, ComponentType*>& ByName() {
    static std::map<std::string, ComponentType*> types;
    return types;
}
}  // namespace

// The pointers aim into the types' own field vectors, so a later Field() call can invalidate them.
std::vector<const FieldInfo*> ComponentType::AllFields() const {
    std::vector<const FieldInfo*> all = base ? base->AllFields() : std::vector<const FieldInfo*>{};
    for (const FieldInfo& field : fields) all.push_back(&field);
    return all;
}

const ComponentType* ComponentType::Find(const std::string& name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : it->second;
}

void ComponentType::RegisterName(ComponentType& type) {
    auto [it, inserted] = ByName().emplace(type.name, &type);
    if (!inserted && it->second != &type) Log::Error("Component type name registered twice: " + type.name);
}

std::vector<const ComponentType*> ComponentType::Registered() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : ByName()) all.push_back(type);
    return all;
}

void ComponentType::InheritOrder(const ComponentType& base) {
    for (const auto& [name, type] : ByName()) {
        // A type with its own order ends the descent, so its derived types keep following it.
        if (type->base != &base || type->orderSet || type == &base) continue;
        type->executionOrder = base.executionOrder;
        InheritOrder(*type);
    }
}

}  // namespace engine
