/*
 * Turns anchors, pivot and offsets into rectangles and screen matrices. Both rect and
 * LocalToScreen recurse up the parent chain to the root canvas on each call and cache nothing, so
 * a changed field takes effect at once, at a cost that grows with depth. The hit test, corner and
 * bounds methods all build on these two.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<RectTransform>("RectTransform")
                     .Field("anchorMin", &RectTransform::anchorMin)
                     .Field("anchorMax", &RectTransform::anchorMax)
                     .Field("pivot", &RectTransform::pivot)
                     .Field("anchoredPosition", &RectTransform::anchoredPosition)
                     .Field("sizeDelta", &RectTransform::sizeDelta);

// A root canvas object lays out its tree in its own area instead of a parent's.
const Canvas* RootCanvasOf(const RectTransform& element) {
    // A canvas nested under another RectTransform does not count as a root; it is placed like an
    // ordinary element.
    if (element.parentRect()) return nullptr;
    return element.GetComponent<Canvas>();
}

// Scales first, then rotates counterclockwise, then translates. With 90 degrees and scale (2, 1),
// the point (1, 0) becomes (0, 2) before t is added.
Affine2 TranslateRotateScale(glm::vec2 t, float degrees, glm::vec2 s) {
    float rad = glm::radians(degrees);
    float c = std::cos(rad), sn = std::sin(rad);
    Affine2 m(1.0f);
    m[0] = glm::vec3(c * s.x, sn * s.x, 0);
    m[1] = glm::vec3(-sn * s.y, c * s.y, 0);
    m[2] = glm::vec3(t, 1);
    return m;
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* parent = parentRect()) return parent->rect();
    if (Canvas* c = canvas()) return c->area();
    return {{0, 0}, Canvas::ScreenSize()};
}

Rect RectTransform::rect() const {
    if (const Canvas* root = RootCanvasOf(*this)) return root->area();
    Rect parent = ParentRect();
    // The anchors claim a share of the parent and sizeDelta is added to it. Anchors 0 and 1 in a
    // parent 400 wide with sizeDelta -20 give 380, and a centred pivot makes the rectangle start
    // at -190.
    glm::vec2 size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    return {-pivot * size, size};
}

Affine2 RectTransform::LocalToScreen() const {
    if (const Canvas* root = RootCanvasOf(*this)) {
        float s = root->scaleFactor();
        return TranslateRotateScale({0, 0}, 0, {s, s});
    }
    RectTransform* parent = parentRect();
    Affine2 parentMatrix = parent ? parent->LocalToScreen() : Affine2(1.0f);
    // Without a parent RectTransform, the matrix comes from the nearest canvas, or from its scale
    // factor alone if that canvas has no RectTransform.
    if (!parent) {
        if (Canvas* c = canvas())
            parentMatrix = c->GetComponent<RectTransform>()
                               ? c->GetComponent<RectTransform>()->LocalToScreen()
                               : TranslateRotateScale({0, 0}, 0, glm::vec2(c->scaleFactor()));
    }
    Rect parentArea = ParentRect();
    // lo and hi bound the anchor area in the parent's space. For a parent spanning -100 to 100
    // with anchors 0 and 0.5, they are -100 and 0; a centred pivot and an offset of 30 then put
    // the pivot at -20.
    glm::vec2 lo = parentArea.position + anchorMin * parentArea.size;
    glm::vec2 hi = parentArea.position + anchorMax * parentArea.size;
    glm::vec2 pivotPosition = lo + (hi - lo) * pivot + anchoredPosition;
    glm::vec3 scale = transform().localScale();
    float angle = transform().localEulerAngles().z;
    return parentMatrix * TranslateRotateScale(pivotPosition, angle, {scale.x, scale.y});
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    Affine2 m = LocalToScreen();
    if (std::fabs(glm::determinant(m)) < 1e-12f) return {0, 0};
    return Apply(glm::inverse(m), screenPoint);
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
    Affine2 m = LocalToScreen();
    Rect r = rect();
    return {Apply(m, r.min()), Apply(m, {r.min().x, r.max().y}), Apply(m, r.max()),
            Apply(m, {r.max().x, r.min().y})};
}

Rect RectTransform::ScreenRect() const {
    auto corners = GetScreenCorners();
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi - lo};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    // Does not use ScreenToLocal, whose fallback {0, 0} is the pivot itself and could pass for a
    // hit on a collapsed element.
    Affine2 m = LocalToScreen();
    if (std::fabs(glm::determinant(m)) < 1e-12f) return false;  // scaled to nothing
    return rect().Contains(Apply(glm::inverse(m), screenPoint));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) {
        Log::Error("RectTransform::SetSizeWithCurrentAnchors: axis must be 0 or 1");
        return;
    }
    Rect parent = ParentRect();
    // Solves the size formula of rect() for sizeDelta: a size of 380 with anchors 0 and 1 in a
    // parent of 400 stores -20. The anchored position is untouched, so the element grows around
    // its pivot.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parent.size[axis];
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

// Distance from the lower left of the anchor area to the element's lower left, before scale and
// rotation. Position 10, sizeDelta 100 and pivot 0.5 give -40 here and 60 from offsetMax.
glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot);
}

}  // namespace engine::ui
