/*
 * Ties a component to its object and scene: lookups go through gameObject_, while routines,
 * enabling and destruction are handed to the scene. Most calls need gameObject_ to be set already.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

Scene* Component::scene() const {
    return gameObject_->scene();
}

bool Component::HasCallback(Callback callback) const {
    return type_ && type_->Has(callback);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag has changed, but the scene is told only if Awake has run, the object is active and
    // no destruction is pending.
    if (!awakeCalled_ || !gameObject_->activeInHierarchy() || destroyPending_) return;
    if (enabled) {
        scene()->EnableComponent(*this);
    } else {
        scene()->DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    // Unlike its neighbours, this can be asked before an object is attached.
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyPending_;
}

const std::string& Component::objectName() const {
    return gameObject_->name();
}

std::string Component::ToString() const {
    return gameObject_->name() + " (" + (type_ ? type_->name : DemangledName(typeid(*this).name())) + ")";
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return scene()->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    scene()->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    scene()->StopRoutines(*this);
}

void Destroy(GameObject* object) {
    // Null is ignored, so callers need not check.
    if (object) object->scene()->Destroy(object);
}

void Destroy(Component* component) {
    if (component) component->scene()->Destroy(component);
}

}  // namespace engine
