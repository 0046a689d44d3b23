#pragma once
#include <cstdint>
#include <string>

#include "services/config/ContentType.h"

namespace orvane {

// One file of the remote configuration to keep in the content cache.
struct ContentEntry {
    // The asset's identifier; the prefixes "crosspromo_" and "crosspromostatic_" feed the cross-promotion.
    std::string Name;
    ContentType Type = ContentType::Unknown;
    // The file's path on the content host.
    std::string FilePath;
    // Expiry in seconds since 1970-01-01 UTC; 0 never expires.
    int64_t ValidTo = 0;
    // How many times the asset may be shown.
    int32_t Limit = 0;
    // The address the asset points to.
    std::string Url;
    // Version of the entry's other fields.
    int64_t MetaTimestamp = 0;
    // Version of the file.
    int64_t FileTimestamp = 0;
};

}  // namespace orvane
