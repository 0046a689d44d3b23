#pragma once
#include <string>

// The texts the shop's entries share: prices and the "caption number" labels that stay readable in
// right-to-left mode.
class ShopText {
public:
    // "$" and a number text (built by appending: GCC 12 misreads the operator+ of a one-character literal).
    static std::string Dollars(const std::string& amount);
    // "$" and the amount in its shortest form (0.99 gives $0.99, 2 gives $2).
    static std::string ShortPrice(float amount);
    // "$" and the amount with two decimals.
    static std::string TwoDecimalPrice(float amount);
    // The key's localized text, a blank and the number; in right-to-left mode the number, a blank and the
    // text reversed, so the digits keep their order.
    static std::string CaptionWithNumber(const std::string& key, int number);
    // The same with a caption already localized.
    static std::string CaptionTextWithNumber(const std::string& caption, int number);
    // The premium currency's inline sprite, a blank and the amount.
    static std::string Premium(int amount);
};
