/*
 * Sizes and positions interface elements by rewriting their RectTransform fields. For each canvas,
 * UpdateLayout fits sizes from the leaves up, arranges groups from the root down and then fits
 * once more, entering only branches that hold a fitter or a group. Groups measure their children
 * through PreferredSizeOf, which asks nested groups for their own PreferredSize, so one
 * measurement can descend several levels. Arrange turns the measurements into insets and sizes
 * that Place writes, while ContentSizeFitter changes sizes only. Axis 0 is x and axis 1 is y
 * throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// These constants exist for their initializers, which register the types during static
// initialization. The field names are separate strings, so renaming a member does not rename its
// registered field.
const auto regElement = RegisterComponent<LayoutElement>("LayoutElement")
                            .Field("preferredWidth", &LayoutElement::preferredWidth)
                            .Field("preferredHeight", &LayoutElement::preferredHeight)
                            .Field("ignoreLayout", &LayoutElement::ignoreLayout);
const auto regGroup = RegisterComponent<LayoutGroup>("LayoutGroup")
                          .Field("padding", &LayoutGroup::padding)
                          .Field("childAlignment", &LayoutGroup::childAlignment);
const auto regLine =
    RegisterComponent<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
const auto regH =
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
const auto regV =
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
const auto regGrid = RegisterComponent<GridLayoutGroup>("GridLayoutGroup")
                         .Base<LayoutGroup>()
                         .Field("cellSize", &GridLayoutGroup::cellSize)
                         .Field("spacing", &GridLayoutGroup::spacing)
                         .Field("constraint", &GridLayoutGroup::constraint)
                         .Field("constraintCount", &GridLayoutGroup::constraintCount);
const auto regFitter = RegisterComponent<ContentSizeFitter>("ContentSizeFitter")
                           .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
                           .Field("verticalFit", &ContentSizeFitter::verticalFit);

// Also caps the row count in Columns, which keeps count + rows - 1 from overflowing when
// constraintCount is huge.
constexpr int kMaxGridColumns = 4096;

// Share of the spare space before the children along an axis (0 start, 0.5 middle, 1 end).
float AlignFactor(TextAnchor a, int axis) {
    // Relies on the anchors being numbered in rows of three, left to right and top to bottom.
    // Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down; the integer division is
    // intended.
    int i = static_cast<int>(a);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

// The active objects holding a T and their parents: the only ones a layout pass over T has to visit, since
// most of an interface has neither fitters nor groups.
template <class T>
void MarkHolders(Scene& scene, std::unordered_set<const GameObject*>& marked) {
    for (T* component : scene.FindObjectsOfType<T>()) {
        // The climb stops at the first object already in the set, because whoever inserted it also
        // marked everything above it. Shared ancestors are therefore walked once.
        for (const Transform* t = &component->transform(); t && marked.insert(t->gameObject()).second;
             t = t->parent()) {
        }
    }
}

void FitTree(GameObject* o, const std::unordered_set<const GameObject*>& fitters) {
    // An unmarked object has no fitter on itself or below it, so the whole branch can be dropped.
    if (!o->activeInHierarchy() || !fitters.contains(o)) return;
    // Children come first because a parent's fitter may measure their current sizes, which must be
    // final by then.
    for (Transform* c : o->transform().children()) FitTree(c->gameObject(), fitters);
    if (auto* f = o->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
}

void ArrangeTree(GameObject* o, const std::unordered_set<const GameObject*>& groups) {
    if (!o->activeInHierarchy() || !groups.contains(o)) return;
    for (LayoutGroup* g : o->GetComponents<LayoutGroup>())
        if (g->enabled()) g->Arrange();
    // Children come after their parent, since the parent's group may resize them and their own
    // groups divide up that new size.
    for (Transform* c : o->transform().children()) ArrangeTree(c->gameObject(), groups);
}
}  // namespace

glm::vec2 PreferredSizeOf(const RectTransform& element) {
    // The current size is the fallback, so an element without an enabled group or text keeps its
    // size when a group measures it.
    glm::vec2 size = element.rect().size;
    if (auto* g = element.GetComponent<LayoutGroup>(); g && g->enabled())
        size = g->PreferredSize();
    else if (auto* t = element.GetComponent<Text>(); t && t->enabled())
        size = {t->preferredWidth(), t->preferredHeight()};
    // Each axis is overridden on its own and zero counts as set: a preferredWidth of 0 with a
    // preferredHeight of -1 gives no width but keeps the measured height.
    if (auto* e = element.GetComponent<LayoutElement>()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        GameObject* o = c->gameObject();
        // Looks at the child's own active flag rather than the hierarchy's, and leaves out objects
        // about to be destroyed so they take up no space or spacing.
        if (!o->activeSelf() || o->destroyPending()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* e = o->GetComponent<LayoutElement>(); e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 inset, glm::vec2 size) {
    // Both anchors go to the parent's upper left corner, so sizeDelta is the full size. Because y
    // points up, the vertical inset is negated: inset (10, 20), size (100, 40) and a centred pivot
    // give the position (60, -40).
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {inset.x + child.pivot.x * size.x, -(inset.y + (1 - child.pivot.y) * size.y)};
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int main = MainAxis(), cross = 1 - main;
    glm::vec2 size{0, 0};
    auto children = Children();
    // Lengths add up along the main axis, while the largest child decides the cross axis. A row of
    // widths 50 and 70 with spacing 10 and side paddings of 5 wants 50 + 70 + 10 + 10 = 140.
    for (RectTransform* c : children) {
        glm::vec2 p = PreferredSizeOf(*c);
        size[main] += p[main];
        size[cross] = std::max(size[cross], p[cross]);
    }
    // The guard matters because size() is unsigned, and subtracting 1 from zero would wrap to a
    // huge number.
    if (!children.empty()) size[main] += spacing * (children.size() - 1);
    return size + glm::vec2(padding.x + padding.y, padding.z + padding.w);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    auto children = Children();
    // Only the local list is reversed, so the hierarchy order stays as it was; alignment and
    // padding still count from the left or top.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int main = MainAxis(), cross = 1 - main;
    const glm::vec2 inner = self->rect().size - glm::vec2(padding.x + padding.y, padding.z + padding.w);
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    std::vector<glm::vec2> sizes;
    float total = 0;
    for (RectTransform* c : children) {
        // Measuring can recurse through nested groups, so it is skipped when neither axis is
        // controlled. An uncontrolled axis then gets its current length back.
        glm::vec2 s = controlMain || controlCross ? PreferredSizeOf(*c) : c->rect().size;
        if (!controlMain) s[main] = c->rect().size[main];
        if (!controlCross) s[cross] = c->rect().size[cross];
        if (controlCross && expandCross) s[cross] = inner[cross];
        sizes.push_back(s);
        total += s[main];
    }
    if (!children.empty()) total += spacing * (children.size() - 1);
    float spare = inner[main] - total;
    float extraEach = 0, lead = 0;
    // Spare space either widens the children or shifts them, not both. With 300 inside, two
    // children of 100 and spacing 20, the spare 80 makes each 140 wide, or moves a centred row by
    // 40. When the children do not fit, spare is negative: they keep their sizes and run past the
    // far edge.
    if (expandMain && controlMain && spare > 0 && !children.empty())
        extraEach = spare / children.size();
    else if (spare > 0)
        lead = spare * AlignFactor(childAlignment, main);

    // Insets run from the left (x) and from the top (y).
    float pos = (main == 0 ? padding.x : padding.z) + lead;
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 s = sizes[i];
        s[main] += extraEach;
        glm::vec2 inset;
        inset[main] = pos;
        // A child larger than the inner area has negative spare space; clamping that to zero
        // starts it at the padding edge instead of before it.
        float crossSpare = inner[cross] - s[cross];
        inset[cross] = (cross == 0 ? padding.x : padding.z) +
                       std::max(0.0f, crossSpare) * AlignFactor(childAlignment, cross);
        Place(*children[i], inset, s);
        pos += s[main] + spacing;
    }
}

int GridLayoutGroup::Columns(int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::clamp(constraintCount, 1, kMaxGridColumns);
    if (constraint == Constraint::FixedRowCount) {
        // Rounds up so the children need at most this many rows: 7 children in 3 rows give (7 + 2)
        // / 3 = 3 columns. The clamp to at least 1 prevents a division by zero.
        int rows = std::clamp(constraintCount, 1, kMaxGridColumns);
        return std::max(1, (count + rows - 1) / rows);
    }
    auto* self = GetComponent<RectTransform>();
    float width = self ? self->rect().size.x - padding.x - padding.y : cellSize.x;
    // n cells have only n - 1 gaps, so one spacing is added to the width before dividing: width
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns. A step of zero or less falls
    // back to one column.
    float step = cellSize.x + spacing.x;
    return std::clamp(step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1, 1,
                      kMaxGridColumns);
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    int count = static_cast<int>(Children().size());
    // A Flexible grid takes its column count from its current width, so the height returned here
    // is only right once that width is settled.
    int columns = Columns(std::max(count, 1));
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // Columns left empty do not count towards the width. Two children in a grid of five columns
    // ask for two cells and one gap.
    int shownColumns = std::min(columns, count);
    return {padding.x + padding.y + shownColumns * cellSize.x + std::max(0, shownColumns - 1) * spacing.x,
            padding.z + padding.w + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    auto children = Children();
    int columns = Columns(std::max(1, static_cast<int>(children.size())));
    for (size_t i = 0; i < children.size(); ++i) {
        // Child 4 in a grid of 3 columns lands in column 1 of row 1, both counted from zero.
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(*children[i],
              {padding.x + col * (cellSize.x + spacing.x), padding.z + row * (cellSize.y + spacing.y)},
              cellSize);
    }
}

void ContentSizeFitter::Fit() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    glm::vec2 wanted{0, 0};
    // An enabled group takes precedence over text. With neither there is nothing to measure, and
    // returning early keeps the element from collapsing to zero.
    if (auto* g = GetComponent<LayoutGroup>(); g && g->enabled())
        wanted = g->PreferredSize();
    else if (auto* t = GetComponent<Text>(); t && t->enabled())
        wanted = {t->preferredWidth(), t->preferredHeight()};
    else
        return;
    if (horizontalFit) self->SetSizeWithCurrentAnchors(0, wanted.x);
    if (verticalFit) self->SetSizeWithCurrentAnchors(1, wanted.y);
}

void UpdateLayout(Scene& scene) {
    // Built once for the whole scene: layout changes sizes and positions but not the hierarchy, so
    // the marks hold for every canvas in the loop.
    std::unordered_set<const GameObject*> fitters, groups;
    MarkHolders<ContentSizeFitter>(scene, fitters);
    MarkHolders<LayoutGroup>(scene, groups);
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        FitTree(canvas->gameObject(), fitters);
        ArrangeTree(canvas->gameObject(), groups);
        FitTree(canvas->gameObject(), fitters);  // fitters whose groups were just arranged
    }
}

}  // namespace engine::ui
