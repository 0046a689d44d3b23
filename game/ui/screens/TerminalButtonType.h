#pragma once
#include "core/values/EnumNames.h"

// The kind of a terminal key.
enum class TerminalButtonType : int { NUMBER = 0, DOT = 1, BACKSPACE = 2 };

template <>
struct EnumTraits<TerminalButtonType> {
    static constexpr std::array<std::string_view, 3> names{"NUMBER", "DOT", "BACKSPACE"};
};
