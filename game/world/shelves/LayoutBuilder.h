#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the row and ring builders share: the object copied for every spot, the centre, and the turn and offset
// given to each spot. A builder builds once; copies of a built layout carry its spots.
class LayoutBuilder : public engine::Component {
public:
    // Object copied for every spot (the first spot is this object itself).
    engine::Ref<engine::GameObject> prefabTemplate;
    // Centre of the arrangement; the own transform when none is set.
    engine::Ref<engine::Transform> center;
    // Turn given to every spot, degrees.
    glm::vec3 rotateBy{0.0f};
    // Offset added to every spot in its own axes.
    glm::vec3 translateBy{0.0f};
    // Random offset scale: multiplied by one random value in [0, 1] per spot.
    glm::vec3 randomizeBy{0.0f};
    std::string assignTag = "Spot";
    // Take the first child as the template when none is set.
    bool reuseChildObject = true;
    // Set once the spots exist, so that copies of a built layout do not build again.
    bool spotsBuilt = false;

    // Reverses the order of the layout object's direct children (an editing aid).
    void ReverseOrderOfChildren();

protected:
    // The template as chosen before building; a new empty object tagged assignTag when there is none.
    // keepWorldPlacement: a new template keeps its world placement when put under the layout.
    engine::GameObject* ChooseTemplate(bool keepWorldPlacement);
    // The template itself for the first spot, a copy under parent for the others.
    engine::GameObject* SpotObject(engine::GameObject* templateObject, bool first, engine::Transform* parent);
    // Turns the spot by rotateBy about its own axes and moves it by translateBy + randomizeBy x r.
    void Adjust(engine::Transform& spot, bool turn) const;
};
