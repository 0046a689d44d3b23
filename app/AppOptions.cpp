/*
 * Turns the command-line words into one set of options or a single error text. Parse walks the
 * words from left to right, writing over the struct's defaults, so a repeated option keeps its
 * last value. The first bad word ends the walk and discards what was gathered. Nothing is opened
 * or checked on disk here; paths are kept as typed.
 */
#include "AppOptions.h"

#include <charconv>

namespace {
// The whole text must be a number: "12x" stops at the x and is refused, as are "+5", " 5" and a
// number too large for int. Negatives are refused too, so the default of -1 cannot be typed. On
// failure frames keeps its old value.
bool ParseFrames(const std::string& text, int& frames) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value < 0) return false;
    frames = value;
    return true;
}
}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            // An empty value is refused too: an empty data folder would fall back to the player's own.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = argument + " needs a value";
                return false;
            }
            // Moves the loop's own index onto the value, so the loop's ++i then steps past it: for
            // "--frames 60", i goes from 0 to 1 here and to 2 for the next word.
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames") {
            if (!value(text)) return std::nullopt;
            if (!ParseFrames(text, options.frames)) {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return std::nullopt;
            }
        } else if (argument == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (argument == "--screenshot") {
            if (!value(options.screenshotPath)) return std::nullopt;
        } else if (argument == "--scene") {
            if (!value(options.scene)) return std::nullopt;
        } else if (argument == "--services-settings") {
            if (!value(options.servicesSettings)) return std::nullopt;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a bad word later in the line still gives an error
            // instead of the help.
            options.help = true;
        } else {
            error = "unknown argument '" + argument + "'";
            return std::nullopt;
        }
    }
    return options;
}

const char* AppOptions::Usage() {
    return "usage: grocella [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--scene PATH]\n"
           "               [--services-settings FILE]\n"
           "  --headless         run without a window or audio device\n"
           "  --frames N         run N frames, then exit\n"
           "  --data-dir DIR     keep the save and preferences in DIR\n"
           "  --screenshot FILE  write what the player sees to FILE (PNG), then exit; the start scene is\n"
           "                     shot once the game has started (at least N frames with --frames N)\n"
           "  --scene PATH       start scene, relative to the assets folder\n"
           "  --services-settings FILE\n"
           "                     the services library's server addresses and limits (JSON); default:\n"
           "                     $GROCELLA_SERVICES_SETTINGS, else assets/services/orvane_settings.json\n";
}
