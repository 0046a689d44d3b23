#pragma once
#include <string>

namespace engine {

// A component that answers call-by-name messages; native code reaches scene objects this way.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // True when the method is one the component answers.
    virtual bool ReceiveMessage(const std::string& method, const std::string& argument) = 0;
};

class NamedMessages {
public:
    // Hands the message to every receiver on the first active object of that name in the current scene;
    // false (logged) when nobody answered it.
    static bool Send(const std::string& objectName, const std::string& method, const std::string& argument);
};

}  // namespace engine
