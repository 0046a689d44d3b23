/*
 * Makes an object bob endlessly with a yoyo tween on its local y.
 */
#include "core/behaviours/FloatingObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

static const auto reg = engine::RegisterComponent<FloatingObject>("FloatingObject")
                            .Field("speed", &FloatingObject::speed)
                            .Field("magnitude", &FloatingObject::magnitude);

void FloatingObject::Start() {
    engine::Transform& t = transform();
    // The starting height is the lower end: from y 1 with magnitude 0.5 it moves between 1 and
    // 1.5.
    engine::Tweens::LocalMoveY(&t, t.localPosition().y + magnitude, speed)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void FloatingObject::OnDestroy() {
    // The endless tween never finishes by itself.
    engine::Tweens::Kill(&transform());
}
