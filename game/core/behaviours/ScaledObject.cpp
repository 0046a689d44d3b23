/*
 * Runs a chain of scale tweens in which each finished leg calls ScaleMe to start the opposite one.
 * Awake has to fix both end scales before SetScaling uses them; tw holds the current leg so that
 * it can be killed.
 */
#include "core/behaviours/ScaledObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

static const auto reg = engine::RegisterComponent<ScaledObject>("ScaledObject")
                            .Field("MaxScale", &ScaledObject::MaxScale)
                            .Field("ScaleTime", &ScaledObject::ScaleTime)
                            .Field("Autoscale", &ScaledObject::Autoscale);

void ScaledObject::Awake() {
    baseScale = transform().localScale();
    // With MaxScale 1.1 a start scale of 2 gives 2.2; later changes to MaxScale are not picked up.
    largeScale = MaxScale * transform().localScale();
}

void ScaledObject::Start() {
    if (Autoscale) SetScaling(true);
}

void ScaledObject::SetScaling(bool flag) {
    // One chain at a time: whatever leg runs now is killed before a new one starts or the pulse stops.
    if (tw.IsActive()) tw.Kill();
    tw = engine::TweenHandle();
    if (flag) {
        scaling = true;
        scaleUp = true;
        ScaleTo(largeScale);
        return;
    }
    scaling = false;
}

void ScaledObject::ScaleMe() {
    if (!scaling) return;
    scaleUp = !scaleUp;
    ScaleTo(scaleUp ? largeScale : baseScale);
}

void ScaledObject::ScaleTo(const glm::vec3& target) {
    // The callback goes through a handle rather than a bare this, because a leg may outlive the
    // component.
    engine::Ref<ScaledObject> self(this);
    tw = engine::Tweens::Scale(&transform(), target, ScaleTime).OnComplete([self] {
        if (self) self->ScaleMe();
    });
}
