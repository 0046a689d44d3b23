/*
 * Multiplies the per-axis speed by the frame time, so 90 degrees per second over a 0.02 second
 * frame turns 1.8 degrees.
 */
#include "core/behaviours/RotatingObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

static const auto reg = engine::RegisterComponent<RotatingObject>("RotatingObject")
                            .Field("rotateSpeed", &RotatingObject::rotateSpeed);

void RotatingObject::Update() {
    transform().Rotate(rotateSpeed * engine::Time::deltaTime());
}
