#pragma once
#include <string>
#include <string_view>

namespace engine {

// Random unique ids in the usual text form: 32 lowercase hex digits in groups 8-4-4-4-12 (a version 4 id).
class Guid {
public:
    static std::string NewText();
    // True for the 36-character grouped form (either case).
    static bool IsValidText(std::string_view text);
};

}  // namespace engine
