/*
 * Answers each request with a logged error and, where there is a result, with false, so the caller
 * knows that no button press will follow.
 */
#include "services/nativemessages/MessagesPlatformNull.h"

#include "engine/core/Log.h"

namespace orvane {

bool MessagesPlatformNull::ShowDialog(const std::string&, const std::string&, const std::string&,
                                      const std::string&) {
    Error();
    return false;
}

bool MessagesPlatformNull::ShowMessage(const std::string&, const std::string&, const std::string&) {
    Error();
    return false;
}

void MessagesPlatformNull::Error() {
    engine::Log::Error("Native Messages not supported on this platform!");
}

}  // namespace orvane
