#pragma once
#include <optional>
#include <string>

namespace orvane {

// The outcome of one download of the library's download behaviour.
struct DownloadedData {
    // The caller's identifier of the download.
    std::string DataId;
    // The answer's body; none on failure.
    std::optional<std::string> Data;
    // The request completed without a network or HTTP error.
    bool Success = false;
};

}  // namespace orvane
