#pragma once
#include <string>

#include "services/config/Configuration.h"
#include "services/config/ConfigurationJson.h"
#include "services/config/ContentType.h"

namespace orvane {

// Turns the structurally read document into a Configuration: numbers read from their texts, content types
// from their names.
class ConfigurationParser {
public:
    // configuration is replaced at once, so a failed parse leaves what was filled in before the failure.
    // False (logged) when a timestamp or an ad network number is missing or malformed; a malformed content
    // number is logged and leaves that entry's later numbers at 0.
    static bool Parse(const ConfigurationJson& json, Configuration& configuration);
    // "image", "gif" and "video", exactly; anything else (absent included) is Unknown.
    static ContentType ParseContentType(const std::optional<std::string>& typeString);
};

}  // namespace orvane
