/*
 * Makes ids by drawing 16 random bytes, fixing the version and variant bits and writing all of it
 * as hex, and checks an id's text by length, dash places and digits alone, without looking at
 * those bits.
 */
#include "engine/platform/Guid.h"

#include <sys/random.h>

#include <cstdint>
#include <random>

namespace engine {
namespace {
void RandomBytes(uint8_t* out, size_t count) {
    size_t filled = 0;
    while (filled < count) {
        // The kernel may give fewer bytes than asked, so the loop continues behind the filled
        // part; an error leaves the remainder to the generator below.
        const ssize_t got = ::getrandom(out + filled, count - filled, 0);
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    if (filled == count) return;
    // No kernel randomness (very old kernel or a sandbox): fall back to a seeded generator.
    static std::mt19937_64 fallback{std::random_device{}()};
    for (; filled < count; ++filled) out[filled] = static_cast<uint8_t>(fallback());
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

std::string Guid::NewText() {
    uint8_t bytes[16];
    RandomBytes(bytes, sizeof(bytes));
    // Keeps the low four bits random: 0xff becomes 0x4f.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 1
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Two digits per byte put these dashes at text positions 8, 13, 18 and 23, the places
        // IsValidText checks.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0f]);
    }
    return text;
}

bool Guid::IsValidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsHex(text[i])) return false;
    }
    return true;
}

}  // namespace engine
