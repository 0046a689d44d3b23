#pragma once

namespace orvane {

enum class ContentType { Unknown = 0, Image = 1, Gif = 2, Video = 3 };

// The type's name as written in the log.
const char* ContentTypeName(ContentType type);

}  // namespace orvane
