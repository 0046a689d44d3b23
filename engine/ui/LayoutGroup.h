#pragma once
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Overrides an element's sizes for the layout groups; ignoreLayout takes it out of its parent's layout.
class LayoutElement : public Component {
public:
    float preferredWidth = -1;  // negative: not set
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

// Arranges the active children of its element. Padding is left, right, top, bottom in canvas units.
class LayoutGroup : public Component {
public:
    glm::vec4 padding{0, 0, 0, 0};
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // Size the group needs for its children (for content size fitters).
    virtual glm::vec2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> Children() const;
    // Places a child by its distance from the parent's left and top edges.
    static void Place(RectTransform& child, glm::vec2 inset, glm::vec2 size);
};

// A row (horizontal) or a column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;  // set the children's widths to their preferred widths
    bool childControlHeight = false;
    bool childForceExpandWidth = false;  // share the spare space among the children
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Arrange() override;
    glm::vec2 PreferredSize() const override;

protected:
    virtual int MainAxis() const = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    int MainAxis() const override { return 1; }
};

// Children in cells of one size, filled row by row; the column count is fixed or follows the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    glm::vec2 PreferredSize() const override;

private:
    int Columns(int count) const;
};

// Resizes its element to the preferred size of its layout group or text, per axis.
class ContentSizeFitter : public Component {
public:
    bool horizontalFit = false;
    bool verticalFit = true;
    void Fit();
};

// The preferred size of an element: its layout element, layout group, text, or else its current size.
glm::vec2 PreferredSizeOf(const RectTransform& element);

// Runs the layout of every canvas of the scene: size fitters from the leaves up, then groups from the top
// down.
void UpdateLayout(Scene& scene);

}  // namespace engine::ui
