#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Reads the number texts of the remote configuration: decimal, optional surrounding white space and an
// optional sign. On failure the message says why, for the log.
class NumberText {
public:
    static std::optional<int32_t> ToInt32(std::string_view text, std::string& message);
    static std::optional<int64_t> ToInt64(std::string_view text, std::string& message);
    // A finite decimal number.
    static std::optional<double> ToDouble(std::string_view text, std::string& message);
};

}  // namespace orvane
