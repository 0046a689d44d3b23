#pragma once
#include <cstdint>

namespace orvane {

class TimeUtils {
public:
    // Whole seconds since 1970-01-01 00:00 UTC.
    static int64_t NowSeconds();
};

}  // namespace orvane
