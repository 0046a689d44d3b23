#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/config/ContentType.h"

namespace orvane {

// One cached content file with the entry's data at the time it was cached.
struct ContentAsset {
    // The content entry's name.
    std::string Id;
    ContentType Type = ContentType::Unknown;
    // The file's path on the content host.
    std::string FilePath;
    // The file's content; none for videos, which are recorded, not fetched.
    std::optional<std::string> Bytes;
    int64_t FileTimestamp = 0;
    int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    int32_t ShowLimit = 0;
    // Expiry in seconds since 1970-01-01 UTC; 0 never expires.
    int64_t ValidTo = 0;

    bool operator==(const ContentAsset&) const = default;
};

}  // namespace orvane
