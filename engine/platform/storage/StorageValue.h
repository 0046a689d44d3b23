#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// Base of every value kept in a storage Database: the built-in boxes (int, float, ...) and the game's
// records. A value type is registered by name (RegisterStorageType) and writes and reads its own body in the
// file.
class StorageValue {
public:
    virtual ~StorageValue() = default;
    // Puts the value's body into the JSON node.
    virtual void Write(nlohmann::json& body) const = 0;
    // Reads the body back; false, with the reason, when it is not what this type writes. Fields a body lacks
    // keep their defaults, so older files still read.
    virtual bool Read(const nlohmann::json& body, std::string& error) = 0;
    // Storage inspector hook; nothing by default.
    virtual void DrawEditor() {}
};

}  // namespace engine
