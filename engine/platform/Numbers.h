#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number texts that read the same on every machine: '.' as the decimal point, no grouping, shortest text that
// reads back to the same value.
class Invariant {
public:
    static std::string Format(float value);
    static std::string Format(double value);
    static std::string Format(int64_t value);
    static std::string Format(int value) { return Format(static_cast<int64_t>(value)); }

    // Surrounding spaces and a leading '+' are allowed; anything else that is not part of the number fails.
    // acceptComma also takes a ',' as the decimal point (texts written by a machine with another locale).
    // Infinite and not-a-number results fail, as do texts out of the type's range.
    static std::optional<float> ParseFloat(std::string_view text, bool acceptComma = false);
    static std::optional<double> ParseDouble(std::string_view text, bool acceptComma = false);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);

    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfToEven(double value);
    // Rounds to the given number of decimals, halves to even.
    static double RoundHalfToEven(double value, int decimals);
};

}  // namespace engine
