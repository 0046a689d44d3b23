/*
 * Turns numbers into text and back without regard to the locale, and rounds halves to even. The
 * parsers first clean the text, through Prepare for reals and directly for integers, then accept
 * it only if the conversion used up every character. The real and integer templates carry the
 * work; the public parsers just pick the type.
 */
#include "engine/platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The number part of a text, or empty when it holds something no number can hold.
std::string Prepare(std::string_view text, bool acceptComma) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::string out(text);
    bool point = false;
    for (char& c : out) {
        if (c == ',' && acceptComma) c = '.';
        if (c == '.') {
            // A second point fails the whole text. With acceptComma "1,234.5" therefore gives
            // nothing, while "1,234" is read as 1.234, since a comma is taken as a decimal point
            // and never as a group mark.
            if (point) return {};
            point = true;
        }
    }
    return out;
}

template <class T>
std::optional<T> ParseReal(std::string_view text, bool acceptComma) {
    const std::string prepared = Prepare(text, acceptComma);
    if (prepared.empty()) return std::nullopt;
    // Only plain decimal and exponent forms: no "inf", "nan" or hexadecimal.
    for (char c : prepared) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+'))
            return std::nullopt;
    }
    T value{};
    const char* end = prepared.data() + prepared.size();
    const auto result = std::from_chars(prepared.data(), end, value, std::chars_format::general);
    // from_chars stops quietly at the first character it cannot use, so the end must be compared
    // too: "1.5-2" would otherwise read as 1.5.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes a leading '-' but no '+', so the plus is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

template <class T>
std::string FormatReal(T value) {
    // ParseReal refuses the letters of these texts, so a value that is not finite can be written
    // but does not come back.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string Invariant::Format(float value) {
    return FormatReal(value);
}
std::string Invariant::Format(double value) {
    return FormatReal(value);
}
std::string Invariant::Format(int64_t value) {
    return std::to_string(value);
}

std::optional<float> Invariant::ParseFloat(std::string_view text, bool acceptComma) {
    return ParseReal<float>(text, acceptComma);
}
std::optional<double> Invariant::ParseDouble(std::string_view text, bool acceptComma) {
    return ParseReal<double>(text, acceptComma);
}
std::optional<int> Invariant::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}
std::optional<int64_t> Invariant::ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

double Invariant::RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1;
    // An exact half goes to the even neighbour. For -2.5 the floor is -3, which is odd, so the
    // result is -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double Invariant::RoundHalfToEven(double value, int decimals) {
    if (decimals <= 0) return RoundHalfToEven(value);
    if (decimals > 15) decimals = 15;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Scaling can overflow, as for 1e300 with 15 decimals; the value is then returned unrounded.
    if (!std::isfinite(scaled)) return value;
    return RoundHalfToEven(scaled) / scale;
}

}  // namespace engine
