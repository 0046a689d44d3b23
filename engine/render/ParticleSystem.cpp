/*
 * Simulates particles on the CPU in world space. Update passes the frame's delta to Simulate,
 * which first emits what the rate calls for, then ages, moves and fades the live particles and
 * removes the expired ones. Play and Stop only steer emission, so particles already out keep
 * moving after a stop unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

static const auto reg = RegisterComponent<ParticleSystem>("ParticleSystem")
                            .Base<Renderer>()
                            .Field("duration", &ParticleSystem::duration)
                            .Field("looping", &ParticleSystem::looping)
                            .Field("playOnAwake", &ParticleSystem::playOnAwake)
                            .Field("startLifetime", &ParticleSystem::startLifetime)
                            .Field("startSpeed", &ParticleSystem::startSpeed)
                            .Field("startSize", &ParticleSystem::startSize)
                            .Field("startColor", &ParticleSystem::startColor)
                            .Field("gravityModifier", &ParticleSystem::gravityModifier)
                            .Field("emissionRate", &ParticleSystem::emissionRate)
                            .Field("burstCount", &ParticleSystem::burstCount)
                            .Field("coneAngle", &ParticleSystem::coneAngle)
                            .Field("maxParticles", &ParticleSystem::maxParticles)
                            .Field("seed", &ParticleSystem::seed);

void ParticleSystem::Awake() {
    // Seeding comes before Play because a burst draws random numbers at once.
    random_.seed(seed);
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    // Playing again while already playing changes nothing: the cycle is not restarted and no
    // second burst comes out.
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    int cap = std::clamp(maxParticles, 0, kHardCap);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Transform& t = transform();
    // At 180 degrees cos(maxAngle) is -1, so the cosine drawn below runs from 1 to -1 and covers
    // the whole sphere; at 0 every particle leaves straight along +z. Drawing the cosine instead
    // of the angle keeps directions from bunching around the axis.
    float maxAngle = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
    for (int i = 0; i < count && particleCount() < cap; ++i) {
        // Uniform direction in the cone around local +z.
        float cosAngle = 1.0f - unit(random_) * (1.0f - std::cos(maxAngle));
        float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
        float around = unit(random_) * 6.2831853f;
        glm::vec3 local{sinAngle * std::cos(around), sinAngle * std::sin(around), cosAngle};
        Particle p;
        p.position = t.position();
        p.velocity = t.TransformDirection(local) * startSpeed;
        p.color = startColor;
        p.size = startSize;
        // The fade in Simulate divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(startLifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float delta) {
    if (delta <= 0) return;
    if (playing_) {
        elapsed_ += delta;
        if (!looping && elapsed_ >= duration)
            playing_ = false;
        else {
            // Fractions of a particle carry over between steps. At 10 per second and steps of
            // 0.016 s the debt grows by 0.16; the seventh step reaches 1.12, emits one and keeps
            // 0.12.
            emitDebt_ += emissionRate * delta;
            int whole = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(whole);
            Emit(whole);
        }
    }
    glm::vec3 gravity{0.0f, -9.81f * gravityModifier, 0.0f};
    for (auto& p : particles_) {
        p.age += delta;
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
        p.color.a = startColor.a * std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Renderer::bounds();
    // Starting from the first particle keeps the world origin out of the box.
    Bounds b{particles_.front().position, glm::vec3(0.0f)};
    for (const auto& p : particles_) b.Encapsulate(p.position);
    b.extents += glm::vec3(startSize * 0.5f);
    return b;
}

}  // namespace engine
