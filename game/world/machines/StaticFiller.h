#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/capabilities/IFiller.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

// Shapes a cup's liquid by scaling and lifting a fixed mesh: a widening disc over the first fifth of the
// level, then wider and higher up to the full size. In a debug build O fills it over 3 s and P empties it.
class StaticFiller : public engine::Component, public IFiller {
public:
    // Seconds of the test fill.
    static constexpr float kFillUpTime = 3.0f;

    // The liquid body.
    engine::Ref<engine::GameObject> target;
    float minHeight = 0.0f;
    float minRadius = 0.0f;
    float maxHeight = 0.0f;
    float maxRadius = 0.0f;
    float minYBottom = 0.0f;
    float maxYBottom = 0.0f;
    engine::Ref<engine::Transform> bottom;
    engine::Ref<engine::MeshRenderer> materialTarget;
    bool allowForSourceMaterial = false;

#ifndef NDEBUG
    void Update() override;
#endif

    void SetMaterial(engine::Material* material) override;
    bool Calculate(float level) override;
    // Fills from empty to full over kFillUpTime.
    void FillUp();
};
