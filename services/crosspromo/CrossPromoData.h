#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/content/ContentAsset.h"

namespace engine {
class Texture;
}

namespace orvane {

// One promotion video with its persistent show counter. The counter and the versions it belongs to live in
// the preferences under "ShowCounter_", "FileTimestamp_" and "MetaTimestamp_" followed by the video's id.
class CrossPromoData {
public:
    // Keeps the stored counter when one is stored for versions at least as new as the asset's; otherwise (a
    // video never seen, or a newer file or data version) starts it at the asset's show limit.
    explicit CrossPromoData(ContentAsset videoAsset);

    ContentAsset VideoAsset;
    // The still image shown with the video; none when there is none.
    std::shared_ptr<engine::Texture> StaticFrame;

    const std::string& PrefId() const { return VideoAsset.Id; }
    // Shows left.
    int32_t ShowCounter() const;
    void SetShowCounter(int32_t value) const;
    int64_t FileTimestamp() const;
    void SetFileTimestamp(int64_t value) const;
    int64_t MetaTimestamp() const;
    void SetMetaTimestamp(int64_t value) const;

    static constexpr const char* kShowCounterPrefix = "ShowCounter_";
    static constexpr const char* kFileTimestampPrefix = "FileTimestamp_";
    static constexpr const char* kMetaTimestampPrefix = "MetaTimestamp_";
};

}  // namespace orvane
