#pragma once
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Seedable global random numbers with the engine's range rules.
class Random {
public:
    static void InitState(uint32_t seed);
    // Float in [min, max], both ends included; swapped bounds are accepted.
    static float Range(float min, float max);
    // Int in [min, max), upper end excluded; returns min when max <= min.
    static int Range(int min, int max);
    // Float in [0, 1], both ends included.
    static float Value();
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();

private:
    static std::mt19937& Engine();
};

}  // namespace engine
