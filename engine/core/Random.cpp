/*
 * Draws all random values from one shared generator with a fixed starting seed, so the same calls
 * give the same sequence unless InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(0x5eed1234u);
    return engine;
}

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

float Random::Value() {
    // 24 random bits spread over [0, 1] so that both 0 and 1 can come out.
    const uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(dist(Engine()));
}

glm::vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 6.28318530718f);
    // The square root spreads points evenly over the area: a value of 0.25 gives radius 0.5, whose
    // circle holds a quarter of the area.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::OnUnitSphere() {
    // Equal slices of z cut equal areas from a sphere, so a uniform height needs no correction.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.28318530718f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 Random::InsideUnitSphere() {
    // The cube root evens out the volume: 0.125 gives radius 0.5.
    return OnUnitSphere() * std::cbrt(Value());
}

}  // namespace engine
