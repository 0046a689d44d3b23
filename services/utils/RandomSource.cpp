/*
 * Sends each draw to a replacement function if one is set and to the engine's generator otherwise,
 * separately for floats and ints. The replacements are shared by the whole program.
 */
#include "services/utils/RandomSource.h"

#include <utility>

#include "engine/core/Random.h"

namespace orvane {

namespace {

struct Draws {
    RandomSource::FloatDraw floatDraw;
    RandomSource::IntDraw intDraw;
};

// A static inside the function is built on first use, so it is ready even for a draw made during
// static initialization.
Draws& draws() {
    static Draws d;
    return d;
}

}  // namespace

float RandomSource::Range(float min, float max) {
    return draws().floatDraw ? draws().floatDraw(min, max) : engine::Random::Range(min, max);
}

int RandomSource::Range(int min, int max) {
    return draws().intDraw ? draws().intDraw(min, max) : engine::Random::Range(min, max);
}

// Both draws are overwritten, so setting a float draw alone also returns ints to the engine's
// generator.
void RandomSource::Set(FloatDraw floatDraw, IntDraw intDraw) {
    draws().floatDraw = std::move(floatDraw);
    draws().intDraw = std::move(intDraw);
}

void RandomSource::Reset() {
    draws() = {};
}

}  // namespace orvane
