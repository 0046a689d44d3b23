/*
 * Reads the system clock, so the value can jump when the device's time is changed.
 */
#include "services/utils/TimeUtils.h"

#include <chrono>

namespace orvane {

int64_t TimeUtils::NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace orvane
