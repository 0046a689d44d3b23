/*
 * Supplies the steps that the row and ring builders share when they turn one template object into
 * a set of spots. A builder first calls ChooseTemplate, which also settles the centre, then takes
 * each spot from SpotObject, places it, and finishes with Adjust. The template itself is used up
 * as the first spot, so twelve spots need eleven copies.
 */
#include "world/shelves/LayoutBuilder.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"

static const auto reg = engine::RegisterComponent<LayoutBuilder>("LayoutBuilder")
                            .Order(ExecutionOrder::LayoutBuilding)
                            .Field("prefabTemplate", &LayoutBuilder::prefabTemplate)
                            .Field("center", &LayoutBuilder::center)
                            .Field("rotateBy", &LayoutBuilder::rotateBy)
                            .Field("translateBy", &LayoutBuilder::translateBy)
                            .Field("randomizeBy", &LayoutBuilder::randomizeBy)
                            .Field("assignTag", &LayoutBuilder::assignTag)
                            .Field("reuseChildObject", &LayoutBuilder::reuseChildObject)
                            .Field("spotsBuilt", &LayoutBuilder::spotsBuilt);

void LayoutBuilder::ReverseOrderOfChildren() {
    // The reversal works on a copy of the list, because SetSiblingIndex changes the real order
    // during the loop. For A, B, C it puts C at 0, B at 1 and A at 2.
    std::vector<engine::Transform*> children = transform().children();
    std::reverse(children.begin(), children.end());
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

engine::GameObject* LayoutBuilder::ChooseTemplate(bool keepWorldPlacement) {
    // The builders read center without a check after this call, so it is filled in before anything
    // else.
    if (!center) center = &transform();
    if (reuseChildObject && !prefabTemplate && transform().childCount() > 0) {
        prefabTemplate = transform().GetChild(0)->gameObject();
    }
    if (!prefabTemplate) {
        engine::GameObject* made = scene()->CreateGameObject(assignTag);
        made->transform().SetParent(&transform(), keepWorldPlacement);
        if (!keepWorldPlacement) made->transform().setLocalPosition(glm::vec3(0.0f));
        made->transform().setLocalScale(glm::vec3(1.0f));
        made->setTag(assignTag);
        prefabTemplate = made;
    }
    return prefabTemplate.get();
}

engine::GameObject* LayoutBuilder::SpotObject(engine::GameObject* templateObject, bool first,
                                              engine::Transform* parent) {
    if (first) {
        templateObject->transform().SetParent(parent, true);
        return templateObject;
    }
    return engine::Instantiate(templateObject, parent);
}

void LayoutBuilder::Adjust(engine::Transform& spot, bool turn) const {
    // The turn comes first, so the offset runs along the turned axes. One random value scales all
    // three components: randomizeBy (0.02, 0, 0.01) with 0.5 adds (0.01, 0, 0.005).
    if (turn) spot.Rotate(rotateBy, engine::Transform::Space::Self);
    spot.Translate(translateBy + randomizeBy * engine::Random::Value(), engine::Transform::Space::Self);
}
