#pragma once
#include "core/values/EnumNames.h"

// How a customer pays; also the kind of a payment object.
enum class CheckoutType : int { Cash = 0, Card = 1 };

template <>
struct EnumTraits<CheckoutType> {
    static constexpr std::array<std::string_view, 2> names{"Cash", "Card"};
};
