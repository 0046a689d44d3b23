#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/config/AdsNetworkInfo.h"
#include "services/config/ContentEntry.h"
#include "services/config/MetadataEntry.h"

namespace orvane {

// The parsed remote configuration.
class Configuration {
public:
    // The document's "app_id".
    std::string ApplicationKey;
    // Versions of the document and of its three sections; stored, not read by the library.
    int64_t ConfigurationTimestamp = 0;
    int64_t AdsNetworksTimestamp = 0;
    int64_t ContentTimestamp = 0;
    int64_t MetadataTimestamp = 0;
    std::vector<AdsNetworkInfo> AdsNetworks;
    // Absent when the document has no "content".
    std::optional<std::vector<ContentEntry>> Content;
    // Absent until a parse has got as far as the metadata.
    std::optional<std::vector<MetadataEntry>> Metadata;
};

}  // namespace orvane
