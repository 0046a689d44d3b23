#pragma once

// Bit flags of a placed piece, stored in its furniture record; no flag uses the value 1. Only DISPOSED is set
// and read by the game; the others are carried unchanged.
enum class FurnitureState : int {
    NORMAL = 0,
    DIRTY = 2,
    BROKEN = 4,
    DISPOSED = 8,
    OPENED = 16,
    ATTACHED = 32,
};

constexpr int operator|(FurnitureState a, FurnitureState b) {
    return static_cast<int>(a) | static_cast<int>(b);
}
constexpr int operator|(int bits, FurnitureState flag) {
    return bits | static_cast<int>(flag);
}
// True when the flag's bit is set in bits.
constexpr bool HasFurnitureState(int bits, FurnitureState flag) {
    return (bits & static_cast<int>(flag)) != 0;
}
