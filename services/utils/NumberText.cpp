/*
 * Converts configuration text to numbers: white space is trimmed, whole numbers have their shape
 * checked, and the engine's parser reads the value. Both integer widths share ToWhole, which
 * parses at 64 bits and narrows after a range check. Messages quote the text as it came, before
 * trimming, and a success leaves the message untouched.
 */
#include "services/utils/NumberText.h"

#include <cctype>
#include <limits>

#include "engine/platform/Numbers.h"

namespace orvane {

namespace {

// Trims white space (tabs and line breaks too) so the engine's strict reader sees the number alone.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Accepts one optional sign followed by ASCII digits: "-12" passes, while "+", "1.5" and "1e3" do
// not. Checking the shape first lets ToWhole tell malformed text from a number out of range.
bool IsWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Quoted(std::string_view text) {
    // Longer text is cut to 40 characters plus dots, which bounds the length of the log line.
    constexpr size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "'" + shown + "'";
}

template <class T>
std::optional<T> ToWhole(std::string_view text, std::string& message, const char* range) {
    const std::string_view trimmed = Trim(text);
    if (!IsWholeNumber(trimmed)) {
        message = "input " + Quoted(text) + " is not a decimal whole number";
        return std::nullopt;
    }
    const auto value = engine::Invariant::ParseInt64(trimmed);
    // For int32_t, 2147483648 parses but is one above the maximum and is refused. For int64_t the
    // two comparisons can never be true, so the parser alone decides.
    if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max()) {
        message = "input " + Quoted(text) + " is outside the range of " + range;
        return std::nullopt;
    }
    return static_cast<T>(*value);
}

}  // namespace

std::optional<int32_t> NumberText::ToInt32(std::string_view text, std::string& message) {
    return ToWhole<int32_t>(text, message, "a 32-bit integer");
}

std::optional<int64_t> NumberText::ToInt64(std::string_view text, std::string& message) {
    return ToWhole<int64_t>(text, message, "a 64-bit integer");
}

std::optional<double> NumberText::ToDouble(std::string_view text, std::string& message) {
    // There is no shape check here, so the engine's parser decides which notations count as a
    // number.
    const auto value = engine::Invariant::ParseDouble(Trim(text));
    if (!value) {
        message = "input " + Quoted(text) + " is not a finite decimal number";
        return std::nullopt;
    }
    return value;
}

}  // namespace orvane
