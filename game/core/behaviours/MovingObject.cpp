/*
 * Each completed leg starts the next one, so the motion needs no per-frame update. Both end points
 * are fixed in Start: a later change to maxMove has no effect, while moveTime is read again for
 * every leg.
 */
#include "core/behaviours/MovingObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

static const auto reg = engine::RegisterComponent<MovingObject>("MovingObject")
                            .Field("moveTime", &MovingObject::moveTime)
                            .Field("maxMove", &MovingObject::maxMove);

void MovingObject::Start() {
    basePos = transform().localPosition();
    destPos = basePos + maxMove;
    moveIn = true;
    MoveTo(destPos);
}

void MovingObject::MoveBack() {
    // Flipped first, so moveIn describes the leg about to run: true heads for destPos.
    moveIn = !moveIn;
    MoveTo(moveIn ? destPos : basePos);
}

void MovingObject::MoveTo(const glm::vec3& target) {
    // The handle keeps a leg that outlives this component (removed alone) from calling into it.
    engine::Ref<MovingObject> self(this);
    engine::Tweens::LocalMove(&transform(), target, moveTime).OnComplete([self] {
        if (self) self->MoveBack();
    });
}
