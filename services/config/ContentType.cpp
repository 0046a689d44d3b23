/*
 * Maps a content type to a fixed name; a value outside the four enumerators falls through to
 * "Unknown" as well.
 */
#include "services/config/ContentType.h"

namespace orvane {

const char* ContentTypeName(ContentType type) {
    switch (type) {
        case ContentType::Image:
            return "Image";
        case ContentType::Gif:
            return "Gif";
        case ContentType::Video:
            return "Video";
        case ContentType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace orvane
