#pragma once
#include <string_view>

namespace orvane {

// The library's log: every line carries the library's tag, and info and error lines can be switched off.
class Logger {
public:
    static inline bool EnableInfos = true;
    static inline bool EnableErrors = true;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace orvane
