/*
 * Gives each object its own id and a life token that handles can still read after the object is
 * gone, and turns type names into readable text.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), token_(std::make_shared<LifeToken>()) {}

Object::~Object() {
    token_->alive = false;
}

std::string Object::ToString() const {
    return name_ + " (" + DemangledName(typeid(*this).name()) + ")";
}

std::string DemangledName(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : mangled;
    // The demangler allocates its result with malloc; freeing null after a failure does nothing.
    std::free(readable);
    return result;
}

}  // namespace engine
