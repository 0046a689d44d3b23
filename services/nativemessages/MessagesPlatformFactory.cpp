/*
 * Creates the null platform and gives its ownership to the caller; Messages asks for it when none
 * is set.
 */
#include "services/nativemessages/MessagesPlatformFactory.h"

#include "services/nativemessages/MessagesPlatformNull.h"

namespace orvane {

std::unique_ptr<IMessagesPlatform> MessagesPlatformFactory::Create() {
    return std::make_unique<MessagesPlatformNull>();
}

}  // namespace orvane
