#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NamedMessages.h"

namespace orvane {

// Receives the native side's button callback on the persistent object "NativeMessages".
class NativeMessagesEvents : public engine::Component, public engine::IMessageReceiver {
public:
    // The pressed button's index; every subscriber hears one press, then all are dropped.
    static inline engine::Event<int> OnDialogPopUpButtonPressed;

    // The native side calls this by name with the index as text; a text that is not a number changes nothing.
    void OnDialogPopUpCallBack(const std::string& buttonIndex);
    bool ReceiveMessage(const std::string& method, const std::string& argument) override;

    static constexpr const char* kObjectName = "NativeMessages";
};

}  // namespace orvane
