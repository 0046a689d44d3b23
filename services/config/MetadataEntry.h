#pragma once
#include <string>

namespace orvane {

// A free key-value pair of the remote configuration.
struct MetadataEntry {
    MetadataEntry() = default;
    MetadataEntry(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::string Value;
};

}  // namespace orvane
