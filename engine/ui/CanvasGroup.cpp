/*
 * Works out an object's effective alpha and input gates by walking from it to the root on every
 * call. Nothing is cached, so changed fields count at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<CanvasGroup>("CanvasGroup")
                     .Field("alpha", &CanvasGroup::alpha)
                     .Field("interactable", &CanvasGroup::interactable)
                     .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
                     .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class Visit>
void ForGroups(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            // The flag is acted on only after the inner loop, so the other enabled groups on this
            // same object still count before the walk ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. With no enabled group the result stays 1.
    ForGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine::ui
