/*
 * Builds a grid of spots around center, with optional further levels that can shrink. Awake builds
 * once. Build clears the layout's rotation, sets the spots at axis-aligned world positions under
 * one container per level, then restores the rotation so that the children turn with it.
 */
#include "world/shelves/LayoutInRows.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"

static const auto reg = engine::RegisterComponent<LayoutInRows>("LayoutInRows")
                            .Base<LayoutBuilder>()
                            .Field("gaps", &LayoutInRows::gaps)
                            .Field("numberOfRows", &LayoutInRows::numberOfRows)
                            .Field("numberOfColumns", &LayoutInRows::numberOfColumns)
                            .Field("additionalLevels", &LayoutInRows::additionalLevels)
                            .Field("decreaseBy", &LayoutInRows::decreaseBy)
                            .Field("decreaseStartingFrom", &LayoutInRows::decreaseStartingFrom)
                            .Field("levelYStep", &LayoutInRows::levelYStep)
                            .Field("lookAtCenter", &LayoutInRows::lookAtCenter);

void LayoutInRows::Awake() {
    if (spotsBuilt) return;
    spotsBuilt = true;
    Build();
}

void LayoutInRows::Build() {
    engine::GameObject* templateObject = ChooseTemplate(false);
    if (numberOfRows <= 0 || numberOfColumns <= 0 || additionalLevels < 0) return;

    // The grid is laid out in the layout's own axes; the spots turn with the layout when it is restored.
    const glm::quat savedRotation = transform().rotation();
    transform().setRotation(glm::quat(1, 0, 0, 0));

    // Read after the rotation is cleared, so a centre parented under the layout is taken in the
    // same unturned state as the spots.
    const glm::vec3 c = center->position();
    int rows = numberOfRows;
    int cols = numberOfColumns;
    float y = c.y;
    bool first = true;
    for (int level = 0; level <= additionalLevels; ++level) {
        engine::GameObject* container =
            scene()->CreateGameObject("SpotsCenterLevel" + std::to_string(level), &transform());
        container->transform().setLocalPosition({0.0f, y, 0.0f});
        for (int i = 0; i < rows; ++i) {
            // Offsets are symmetric about the centre: four rows with a gap of 0.1 stand at -0.15,
            // -0.05, 0.05 and 0.15.
            const float x = c.x + gaps.x * (static_cast<float>(i) - static_cast<float>(rows - 1) / 2.0f);
            for (int j = 0; j < cols; ++j) {
                const float z = c.z + gaps.y * (static_cast<float>(j) - static_cast<float>(cols - 1) / 2.0f);
                engine::GameObject* spot = SpotObject(templateObject, first, &container->transform());
                first = false;
                if (!spot) continue;
                spot->setTag(assignTag);
                engine::Transform& t = spot->transform();
                t.setPosition({x, y, z});
                const glm::vec3 focus{c.x, y, c.z};
                if (lookAtCenter) {
                    if (glm::length(focus - t.position()) > 1e-6f) t.LookAt(focus);
                    Adjust(t, true);
                } else {
                    // Later spots are copied from a template already adjusted as the first spot,
                    // so the rotation is set outright, not added to, and Adjust is told not to
                    // turn again.
                    t.setLocalEulerAngles(rotateBy);
                    Adjust(t, false);
                }
            }
        }
        // A 4 x 3 grid with decreaseBy 1 and decreaseStartingFrom 1 gives 4 x 3, 3 x 2 and 2 x 1;
        // starting from 2, level 1 is still 4 x 3.
        if (level + 1 >= decreaseStartingFrom) {
            rows -= decreaseBy;
            cols -= decreaseBy;
        }
        // Leaves the loop and not the method, because the rotation still has to be restored.
        if (rows <= 0 || cols <= 0) break;
        y += levelYStep;
    }
    transform().setRotation(savedRotation);
}
