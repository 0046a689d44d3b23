/*
 * Adds a guiding arrow to the action-counting step. SetActive first lets the base class start
 * counting, then points the tutorial's arrow at one matching descendant of ObjectsParent;
 * HandleDone undoes both. If no parent, tutorial or match is found, the step still counts actions,
 * only without an arrow.
 */
#include "world/tutorial/ActioneDoneWithArrowObjective.h"

#include <algorithm>

#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/tutorial/InteractObjective.h"

namespace {
const auto reg = engine::RegisterComponent<ActioneDoneWithArrowObjective>("ActioneDoneWithArrowObjective")
                     .Base<ActioneDoneObjective>()
                     .Field("ObjectsParent", &ActioneDoneWithArrowObjective::ObjectsParent)
                     .Field("ObjectNameLike", &ActioneDoneWithArrowObjective::ObjectNameLike)
                     .Field("ArrowPosDiff", &ActioneDoneWithArrowObjective::ArrowPosDiff)
                     .Field("FromFirst", &ActioneDoneWithArrowObjective::FromFirst)
                     .Field("BaseOnBounds", &ActioneDoneWithArrowObjective::BaseOnBounds);
}

void ActioneDoneWithArrowObjective::SetActive() {
    ActioneDoneObjective::SetActive();
    engine::Transform* parent = ObjectsParent.get();
    auto* tutorial = TutorialManager::Instance.get();
    if (!parent || !tutorial || stepCompleted) return;
    std::vector<engine::Transform*> descendants = MyExtensions::GetAllChildren(parent);
    // Reversing the list lets the same first-match loop find the last match.
    if (!FromFirst) std::reverse(descendants.begin(), descendants.end());
    for (engine::Transform* candidate : descendants) {
        // rfind with position 0 can match only at the start, so "Cupboard" accepts "Cupboard (2)"
        // but not "BigCupboard".
        if (candidate->gameObject()->name().rfind(ObjectNameLike, 0) != 0) continue;
        tutorial->ShowTutorialArrow(InteractObjective::GetArrowPos(*candidate, BaseOnBounds, ArrowPosDiff),
                                    candidate);
        return;
    }
}

void ActioneDoneWithArrowObjective::HandleDone() {
    ActioneDoneObjective::HandleDone();
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->HideArrow();
}
