#pragma once
#include "services/nativemessages/IMessagesPlatform.h"

namespace orvane {

// The platform where no native dialogs exist: shows nothing and says so in the log.
class MessagesPlatformNull : public IMessagesPlatform {
public:
    bool ShowDialog(const std::string&, const std::string&, const std::string&, const std::string&) override;
    bool ShowMessage(const std::string&, const std::string&, const std::string&) override;
    void HideAllPopUps() override { Error(); }

private:
    static void Error();
};

}  // namespace orvane
