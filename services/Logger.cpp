/*
 * Puts the library's prefix and a space before a message and hands it to the engine log.
 */
#include "services/Logger.h"

#include <string>

#include "engine/core/Log.h"
#include "services/OrvaneSettings.h"

namespace orvane {

namespace {
std::string Tagged(std::string_view message) {
    std::string line(OrvaneSettings::LoggerPrefix);
    line += ' ';
    line += message;
    return line;
}
}  // namespace

void Logger::Info(std::string_view message) {
    // The switch is tested first, so a muted line is never built.
    if (EnableInfos) engine::Log::Info(Tagged(message));
}

void Logger::Error(std::string_view message) {
    if (EnableErrors) engine::Log::Error(Tagged(message));
}

}  // namespace orvane
