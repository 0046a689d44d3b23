#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/content/ContentAsset.h"

namespace orvane {

// The byte form of the content cache: the magic "ORVC", a format version, the asset count, then each asset's
// nine fields (texts and bytes as a 32-bit length and the bytes; numbers little-endian). Every count and
// length is checked against what is left of the file before anything is taken, so a cut, foreign or hostile
// file is refused without a large allocation.
class ContentCacheFile {
public:
    enum class Status { Read, Foreign, Damaged };
    struct Outcome {
        Status status = Status::Damaged;
        std::vector<ContentAsset> assets;
        // Why a damaged file was refused.
        std::string message;
    };

    static std::string Write(const std::vector<ContentAsset>& assets);
    static Outcome Read(std::string_view bytes);

    static constexpr uint32_t kMagic = 0x4356524f;  // "ORVC" read little-endian
    static constexpr uint32_t kVersion = 1;
};

}  // namespace orvane
