#pragma once
#include <memory>

#include "services/nativemessages/IMessagesPlatform.h"

namespace orvane {

// Picks the dialog platform of this build; desktop Linux has none, so the null platform.
class MessagesPlatformFactory {
public:
    static std::unique_ptr<IMessagesPlatform> Create();
};

}  // namespace orvane
