/*
 * Places the template and its copies evenly on a circle around center, with optional further rings
 * at other heights. Awake builds once, and Build sets every position in world space before Adjust
 * applies the spot's own turn and offset. A ring of a single spot puts it at the centre instead of
 * on the circle.
 */
#include "world/shelves/LayoutInCircle.h"

#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"

static const auto reg = engine::RegisterComponent<LayoutInCircle>("LayoutInCircle")
                            .Base<LayoutBuilder>()
                            .Field("radius", &LayoutInCircle::radius)
                            .Field("numberOfElements", &LayoutInCircle::numberOfElements)
                            .Field("additionalLevels", &LayoutInCircle::additionalLevels)
                            .Field("decreaseNumBy", &LayoutInCircle::decreaseNumBy)
                            .Field("levelYStep", &LayoutInCircle::levelYStep)
                            .Field("levelRadiusPctStep", &LayoutInCircle::levelRadiusPctStep);

void LayoutInCircle::Awake() {
    if (spotsBuilt) return;
    spotsBuilt = true;
    Build();
}

void LayoutInCircle::Build() {
    engine::GameObject* templateObject = ChooseTemplate(true);
    if (radius == 0.0f || numberOfElements == 0 || additionalLevels < 0) return;

    const glm::vec3 c = center->position();
    const float yaw = glm::radians(transform().eulerAngles().y);
    int n = numberOfElements;
    float r = radius;
    float y = c.y;
    bool first = true;
    for (int level = 0; level <= additionalLevels; ++level) {
        for (int j = 0; j < n; ++j) {
            glm::vec3 position{c.x, y, c.z};
            if (n > 1) {
                // With four spots the angles are 0, 90, 180 and 270 degrees, each plus the
                // layout's yaw, which world positions would otherwise ignore.
                const float a =
                    static_cast<float>(j) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(n) + yaw;
                position = {c.x + r * std::cos(a), y, c.z + r * std::sin(a)};
            }
            engine::GameObject* spot = SpotObject(templateObject, first, &transform());
            first = false;
            if (!spot) continue;
            spot->setTag(assignTag);
            engine::Transform& t = spot->transform();
            t.setPosition(position);
            const glm::vec3 focus{c.x, y, c.z};
            // A spot on the centre has no direction to look in, so LookAt is skipped.
            if (glm::length(focus - position) > 1e-6f) t.LookAt(focus);
            Adjust(t, true);
        }
        // The step is a fraction of the first radius, not of the current one: radius 1 and 0.1
        // give 1, 0.9, 0.8. Five spots less two per level give 5, 3, 1, after which the inner loop
        // places none.
        r -= radius * levelRadiusPctStep;
        y += levelYStep;
        n -= decreaseNumBy;
    }
}
