#pragma once
#include <string>

namespace orvane {

// The operating system's own dialogs. The pressed button comes back through NativeMessagesEvents.
class IMessagesPlatform {
public:
    virtual ~IMessagesPlatform() = default;
    // A question with two buttons; false when nothing could be shown.
    virtual bool ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no) = 0;
    // A message with one button; false when nothing could be shown.
    virtual bool ShowMessage(const std::string& title, const std::string& message, const std::string& ok) = 0;
    virtual void HideAllPopUps() = 0;
};

}  // namespace orvane
