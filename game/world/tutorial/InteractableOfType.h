#pragma once
#include <string>

#include "world/tutorial/InteractObjective.h"

// A tap on an object found by a path under Parent: "Cupboard/Shelf" is the first shelf under the first
// cupboard; each step matches a class name or the start of an object name, and a step that matches nothing
// is skipped.
class InteractableOfType : public InteractObjective {
public:
    engine::Ref<engine::Transform> Parent;
    std::string TypeName = "Cardbox";

    void SetActive() override;

    // The last object the path reaches under root; none when no step matches.
    static Interactable* FindByPath(engine::Transform* root, const std::string& path);
};
