/*
 * Turns a fill level into the pose of a fixed liquid mesh. Calculate does the work: it moves the
 * bottom, then scales and places the body by the rules in FillerShape, and reports whether the
 * level is at an end. The debug keys and FillUp go through it too.
 */
#include "world/machines/StaticFiller.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "world/machines/FillerShape.h"

static const auto reg = engine::RegisterComponent<StaticFiller>("StaticFiller")
                            .Field("target", &StaticFiller::target)
                            .Field("minHeight", &StaticFiller::minHeight)
                            .Field("minRadius", &StaticFiller::minRadius)
                            .Field("maxHeight", &StaticFiller::maxHeight)
                            .Field("maxRadius", &StaticFiller::maxRadius)
                            .Field("minYBottom", &StaticFiller::minYBottom)
                            .Field("maxYBottom", &StaticFiller::maxYBottom)
                            .Field("bottom", &StaticFiller::bottom)
                            .Field("materialTarget", &StaticFiller::materialTarget)
                            .Field("allowForSourceMaterial", &StaticFiller::allowForSourceMaterial);

#ifndef NDEBUG
void StaticFiller::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::O)) FillUp();
    if (engine::Input::GetKeyUp(engine::KeyCode::P)) Calculate(0.0f);
}
#endif

void StaticFiller::SetMaterial(engine::Material* material) {
    FillerShape::ApplyMaterial(allowForSourceMaterial, materialTarget.get(), material);
}

bool StaticFiller::Calculate(float level) {
    const float x = std::clamp(level, 0.0f, 1.0f);
    // The bottom follows the whole level from 0 to 1, even while the body is still a spreading
    // disc.
    FillerShape::LiftBottom(bottom.get(), minYBottom, maxYBottom, x);
    if (engine::GameObject* body = target.get()) {
        engine::Transform& pose = body->transform();
        float radius = 0.0f;
        float height = minHeight;
        if (x < FillerShape::kDiscPart) {
            radius = FillerShape::DiscRadius(minRadius, x);
        } else {
            // Both branches meet at minRadius when the level is 0.2, so the liquid does not jump.
            // With radii 0.2 and 0.4, level 0.1 gives 0.1, and level 0.6 gives t = 0.5 and radius
            // 0.3.
            const float t = FillerShape::BodyPart(x);
            radius = minRadius + (maxRadius - minRadius) * t;
            height = minHeight + (maxHeight - minHeight) * t;
        }
        const glm::vec3 scale = pose.localScale();
        pose.setLocalScale({radius, scale.y, radius});
        // Height is a local position, not a stretch: the mesh keeps its own y scale.
        pose.setLocalPosition({0.0f, height, 0.0f});
    }
    // True at 0 as well as from 0.95 up, so a true result alone does not mean full.
    return FillerShape::IsEndOfFilling(x);
}

void StaticFiller::FillUp() {
    // The result of Calculate is ignored here, so the fill runs on past 0.95.
    engine::Tweens::Value(this, 0.0f, 1.0f, kFillUpTime, [this](float value) { Calculate(value); });
}
