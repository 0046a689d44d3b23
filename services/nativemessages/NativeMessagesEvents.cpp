/*
 * Carries a button press from a message sent by name to the subscribers: ReceiveMessage matches
 * the method name, and the callback parses the index and raises the event.
 */
#include "services/nativemessages/NativeMessagesEvents.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/platform/Numbers.h"

namespace orvane {

static const auto reg = engine::RegisterComponent<NativeMessagesEvents>("NativeMessagesEvents");

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    engine::Log::Info("BUTTON PRESSED: " + buttonIndex);
    const auto index = engine::Invariant::ParseInt(buttonIndex);
    if (!index) return;
    OnDialogPopUpButtonPressed.Raise(*index);
    // A subscription lasts for one press, so each dialog needs its handler added again.
    OnDialogPopUpButtonPressed.Clear();
}

bool NativeMessagesEvents::ReceiveMessage(const std::string& method, const std::string& argument) {
    if (method != "OnDialogPopUpCallBack") return false;
    OnDialogPopUpCallBack(argument);
    return true;
}

}  // namespace orvane
