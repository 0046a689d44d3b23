/*
 * Parses the command line, answers errors (exit code 2) and help itself, and otherwise hands the
 * options to one of three runs, whose result becomes the exit code.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "HeadlessRun.h"
#include "WindowRun.h"
#include "services/OrvaneSettings.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = AppOptions::Parse(arguments, error);
    if (!options) {
        std::fprintf(stderr, "grocella: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (!options->servicesSettings.empty())
        orvane::OrvaneSettings::SetDeploymentFile(options->servicesSettings);
    // Tested before headless, so with both options given the screenshot is still made.
    if (!options->screenshotPath.empty()) return RunScreenshot(*options);
    if (!options->headless) return RunWindowed(*options);
    return RunHeadless(*options);
}
