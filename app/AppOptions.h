#pragma once
#include <optional>
#include <string>
#include <vector>

// What the command line asked of the executable.
struct AppOptions {
    bool headless = false;
    int frames = -1;             // frames to run before exiting; -1 runs until the window closes
    std::string dataDir;         // persistent data folder override (tests, portable runs)
    std::string screenshotPath;  // write what the player sees to this PNG, then exit
    std::string scene = "scenes/Store.json";
    std::string
        servicesSettings;  // the services library's deployment settings file (server addresses, limits)
    bool help = false;

    // Parses the arguments; on a bad argument returns nothing and sets error.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};
