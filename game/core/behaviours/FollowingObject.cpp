/*
 * Records the world offset when a target is set, then adds it to that target's position on every
 * update.
 */
#include "core/behaviours/FollowingObject.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<FollowingObject>("FollowingObject");

void FollowingObject::SetFollowed(engine::Transform* tr) {
    followedTransform = tr;
    // A null target keeps the old offset.
    if (tr) followDelta = transform().position() - tr->position();
}

void FollowingObject::Update() {
    if (engine::Transform* followed = followedTransform.get())
        transform().setPosition(followed->position() + followDelta);
}
