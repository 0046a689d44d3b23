#pragma once
#include <functional>

namespace orvane {

// Where the library's random picks draw from: the engine's generator unless a test puts its own in place.
class RandomSource {
public:
    // A float in [min, max], both ends included.
    using FloatDraw = std::function<float(float min, float max)>;
    // An int in [min, max), the upper end excluded.
    using IntDraw = std::function<int(int min, int max)>;

    static float Range(float min, float max);
    static int Range(int min, int max);
    // Replaces the draws; an empty function keeps the engine's for that kind.
    static void Set(FloatDraw floatDraw, IntDraw intDraw = {});
    static void Reset();
};

}  // namespace orvane
