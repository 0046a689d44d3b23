#pragma once
#include <string>

// Money amounts as the player reads them: the invariant "0.00" form (a '.' as the decimal point, no grouping,
// two decimals, halves rounded away from zero on the amount's shortest decimal text, so 0.125 reads 0.13).
class AmountFormat {
public:
    static std::string TwoDecimals(float amount);
};
