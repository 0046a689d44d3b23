#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Value names of the catalogue enumerations, numbered from 0 without gaps. Each enumeration specialises
// EnumTraits with its names in value order; localization keys and data files use these names.
template <class E>
struct EnumTraits;

// Number of values of an enumeration with EnumTraits.
template <class E>
constexpr std::size_t EnumCount() {
    return EnumTraits<E>::names.size();
}

// Name of a value exactly as declared, or an empty view for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::underlying_type_t<E>>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= EnumCount<E>()) return {};
    return EnumTraits<E>::names[static_cast<std::size_t>(index)];
}

// Value of a name, or nothing when no value has that name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumCount<E>(); ++i) {
        if (EnumTraits<E>::names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// Value of an integer, or nothing when it is outside the enumeration.
template <class E>
constexpr std::optional<E> EnumFromInt(long long value) {
    if (value < 0 || static_cast<std::size_t>(value) >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(value);
}

// Localization key made of a prefix and a value's name ("PRODUCT_" + "COFFEE").
template <class E>
std::string EnumKey(std::string_view prefix, E value) {
    std::string key(prefix);
    key += EnumName(value);
    return key;
}
