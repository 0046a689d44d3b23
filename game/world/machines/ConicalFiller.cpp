/*
 * Turns a fill level into the shape of a frustum and reports when the filling has ended. Awake
 * takes the target's initial sizes as the full shape, and Calculate then writes new sizes into
 * that same target and rebuilds it. The threshold and the disc sizes come from FillerShape.
 */
#include "world/machines/ConicalFiller.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "world/machines/DynamicConicalFrustum.h"
#include "world/machines/FillerShape.h"

static const auto reg = engine::RegisterComponent<ConicalFiller>("ConicalFiller")
                            .Field("target", &ConicalFiller::target)
                            .Field("minYBottom", &ConicalFiller::minYBottom)
                            .Field("maxYBottom", &ConicalFiller::maxYBottom)
                            .Field("bottom", &ConicalFiller::bottom)
                            .Field("materialTarget", &ConicalFiller::materialTarget)
                            .Field("allowForSourceMaterial", &ConicalFiller::allowForSourceMaterial);

void ConicalFiller::Awake() {
    // These sizes must be read before the first Calculate, which overwrites the same fields; read
    // later, a partly filled shape would count as the full one.
    if (DynamicConicalFrustum* body = target.get()) {
        minRadius = body->_bottomRadius;
        maxRadius = body->_topRadius;
        maxHeight = body->_height;
    }
}

void ConicalFiller::SetMaterial(engine::Material* material) {
    FillerShape::ApplyMaterial(allowForSourceMaterial, materialTarget.get(), material);
}

bool ConicalFiller::Calculate(float level) {
    const float x = std::clamp(level, 0.0f, 1.0f);
    FillerShape::LiftBottom(bottom.get(), minYBottom, maxYBottom, x);
    if (DynamicConicalFrustum* body = target.get()) {
        if (x < FillerShape::kDiscPart) {
            body->_height = FillerShape::kDiscHeight;
            body->_bottomRadius = body->_topRadius = FillerShape::DiscRadius(minRadius, x);
        } else {
            // The top radius is interpolated: with minRadius 2 and maxRadius 4, a t of 0.5 gives
            // 3.
            const float t = FillerShape::BodyPart(x);
            body->_topRadius = minRadius + (maxRadius - minRadius) * t;
            body->_height = FillerShape::kDiscHeight + (maxHeight - FillerShape::kDiscHeight) * t;
        }
        body->Refresh();
    }
    return FillerShape::IsEndOfFilling(x);
}
