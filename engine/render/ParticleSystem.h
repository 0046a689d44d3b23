#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 0.1f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A simple emitter: particles leave the object in a cone around its forward axis (or in every direction),
// fall with gravity, fade out over their lifetime and are drawn as camera-facing quads.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() : Renderer(RendererKind::Particles) {}
    static constexpr int kHardCap = 10000;

    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.1f;
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // times 9.81 m/s2 downwards
    float emissionRate = 10.0f;    // per second
    int burstCount = 0;            // emitted at once when playing starts
    float coneAngle = 25.0f;       // degrees from forward; 180 emits in every direction
    int maxParticles = 1000;
    uint32_t seed = 1;

    void Awake() override;
    void Update() override;

    void Play();
    // Stops emitting; live particles finish unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances the simulation; Update calls it with the frame's delta.
    void Simulate(float delta);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || elapsed_ < duration); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Bounds bounds() const override;

private:
    std::vector<Particle> particles_;
    std::mt19937 random_{1};
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace engine
