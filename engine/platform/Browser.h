#pragma once
#include <functional>
#include <string>

namespace engine {

// Opens an address in the system browser. Only http and https addresses are opened, handed to xdg-open as a
// single argument (no shell).
class Browser {
public:
    using Opener = std::function<void(const std::string& url)>;

    // False (logged) for another scheme or when the browser could not be started.
    static bool OpenAddress(const std::string& url);
    // Replaces what opens an accepted address and returns the previous opener; an empty one restores
    // xdg-open.
    static Opener SetOpener(Opener opener);
};

}  // namespace engine
