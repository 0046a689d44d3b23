#pragma once
#include <algorithm>

namespace engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

// The shaping rules both fillers share.
namespace FillerShape {
// The first part of the level spreads the liquid as a widening disc of this height.
constexpr float kDiscPart = 0.2f;
constexpr float kDiscHeight = 0.1f;
// At or above this level (or at 0) a fill has ended.
constexpr float kFull = 0.95f;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float DiscRadius(float minRadius, float x) {
    return minRadius * Clamp01(x / kDiscPart);
}
// How far past the disc the level is, 0..1.
inline float BodyPart(float x) {
    return Clamp01((x - kDiscPart) / (1.0f - kDiscPart));
}
inline bool IsEndOfFilling(float x) {
    return x <= 0.0f || x >= kFull;
}
// Puts bottom at the height of the level between its empty and full heights.
void LiftBottom(engine::Transform* bottom, float minY, float maxY, float x);
// The target takes the material when allowed.
void ApplyMaterial(bool allowed, engine::MeshRenderer* target, engine::Material* material);
}  // namespace FillerShape
