/*
 * Checks an address, then passes it to the replacement opener if one is set, or else starts
 * xdg-open with it. The check comes first, so a replacement sees only accepted addresses.
 */
#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

Browser::Opener& CustomOpener() {
    static Browser::Opener opener;
    return opener;
}

bool AllowedAddress(const std::string& url) {
    std::string scheme;
    for (char c : url.substr(0, url.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    if (url.compare(scheme.size(), 3, "://") != 0) return false;
    // Refuses spaces, control characters and DEL; bytes above 0x7f pass.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;
    return true;
}

}  // namespace

bool Browser::OpenAddress(const std::string& url) {
    if (!AllowedAddress(url)) {
        Log::Error("Not opening '" + url + "': only http and https addresses are opened");
        return false;
    }
    Log::Info("Opening " + url + " in the browser");
    if (CustomOpener()) {
        CustomOpener()(url);
        return true;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Returns an error number directly instead of setting errno; 0 means started.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("The browser could not be started for " + url);
        return false;
    }
    // xdg-open hands the address to the browser and exits at once.
    int status = 0;
    // Collects the child so that it does not linger as a zombie; its exit status does not affect
    // the result.
    waitpid(pid, &status, 0);
    return true;
}

Browser::Opener Browser::SetOpener(Opener opener) {
    Opener previous = std::move(CustomOpener());
    CustomOpener() = std::move(opener);
    return previous;
}

}  // namespace engine
