#pragma once
#include <memory>

#include "services/nativemessages/IMessagesPlatform.h"

namespace orvane {

// The access point of the native dialogs: the platform, and the receiver of its callbacks, made on first use.
class Messages {
public:
    static IMessagesPlatform& Instance();
    // Puts another platform in place (one with real dialogs, or a test's); none goes back to the factory's.
    static void SetPlatform(std::unique_ptr<IMessagesPlatform> platform);
};

}  // namespace orvane
