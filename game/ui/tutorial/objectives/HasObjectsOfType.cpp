/*
 * Completes a tutorial step when a component of a named class is found under a given parent.
 * Activation turns the name into a component type; Update then searches the subtree at intervals,
 * not every frame, until it finds one or has no parent to search.
 */
#include "ui/tutorial/objectives/HasObjectsOfType.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const auto reg = engine::RegisterComponent<HasObjectsOfType>("HasObjectsOfType")
                     .Base<PlayerObjective>()
                     .Field("Parent", &HasObjectsOfType::Parent)
                     .Field("TypeName", &HasObjectsOfType::TypeName)
                     .Field("timeoutCheck", &HasObjectsOfType::timeoutCheck);

bool IsOrDerives(const engine::ComponentType* type, const engine::ComponentType& wanted) {
    // Climbs from the component's own type through its bases, so naming a base class accepts its
    // subclasses too.
    for (; type; type = type->base)
        if (type == &wanted) return true;
    return false;
}
}  // namespace

void HasObjectsOfType::SetActive() {
    typeToCheck = engine::ComponentType::Find(TypeName);
    if (!typeToCheck) {
        engine::Log::Error("HasObjectsOfType: no component class named '" + TypeName + "'; the step waits");
        return;
    }
    checking = true;
}

void HasObjectsOfType::HandleDone() {
    checking = false;
}

void HasObjectsOfType::Update() {
    if (!checking) return;
    const float now = engine::Time::time();
    // With timeoutCheck 2, a search at 10.0 holds off the next until the time is past 12.0.
    if (now - lastCheckTime <= timeoutCheck) return;
    lastCheckTime = now;
    engine::Transform* parent = Parent.get();
    if (!parent) {
        engine::Log::Error("HasObjectsOfType: no parent to look under; the step waits");
        // Stops the polling, so the error is logged once instead of at each interval.
        checking = false;
        return;
    }
    if (!typeToCheck || !HasComponentOf(*parent, *typeToCheck)) return;
    checking = false;
    Complete();
}

bool HasObjectsOfType::HasComponentOf(const engine::Transform& root, const engine::ComponentType& type) {
    const engine::GameObject* object = root.gameObject();
    // An inactive object ends the search of its whole branch.
    if (!object || !object->activeInHierarchy()) return false;
    // The root's own components count as well, and disabled ones are passed over.
    for (const auto& component : object->components())
        if (component->enabled() && IsOrDerives(&component->type(), type)) return true;
    for (const engine::Transform* child : root.children())
        if (HasComponentOf(*child, type)) return true;
    return false;
}
