#pragma once
#include "core/values/EnumNames.h"

// What a cardbox or an order line holds: a sellable product, or any other catalogue item.
enum class ProductType : int {
    StoreProduct = 0,
    Furniture = 1,
};

template <>
struct EnumTraits<ProductType> {
    static constexpr std::array<std::string_view, 2> names{"StoreProduct", "Furniture"};
};
