#include "ui/AmountFormat.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Adds one unit in the last place of a string of decimal digits; false when it carries out of the front.
bool Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

}  // namespace

std::string AmountFormat::TwoDecimals(float amount) {
    if (!std::isfinite(amount)) return "0.00";
    // The shortest text that reads back as the same float: what the player typed or the save holds.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(amount), std::chars_format::fixed);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t dot = text.find('.');
    std::string whole(text.substr(0, dot));
    std::string fraction = dot == std::string_view::npos ? std::string() : std::string(text.substr(dot + 1));
    const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(2, '0');
    if (roundUp) {
        std::string digits = whole + fraction;
        if (!Increment(digits)) digits.insert(digits.begin(), '1');
        whole = digits.substr(0, digits.size() - 2);
        fraction = digits.substr(digits.size() - 2);
    }
    const bool negative = std::signbit(amount) && (whole != "0" || fraction != "00");
    return (negative ? "-" : "") + whole + "." + fraction;
}
