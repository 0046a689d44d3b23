#pragma once
#include <string>
#include <string_view>

namespace orvane {

// Puts value in place of every "{0}" of the template.
inline std::string FormatTemplate(std::string_view text, std::string_view value) {
    std::string out;
    out.reserve(text.size() + value.size());
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace orvane
