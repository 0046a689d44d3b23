/*
 * Keeps a chosen option index, mirrors it in the caption and builds the open list as child objects
 * on demand. Each row's click goes through setValue and then Hide, and Set is where the index is
 * clamped, shown and announced. The list_ reference alone decides whether the dropdown counts as
 * open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<Dropdown>("Dropdown")
                     .Base<Selectable>()
                     .Field("options", &Dropdown::options)
                     .Field("captionText", &Dropdown::captionText)
                     .Field("itemHeight", &Dropdown::itemHeight);
// Options past this count get no row, though setValue can still choose them.
constexpr size_t kMaxShownOptions = 256;
}  // namespace

void Dropdown::setValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart because
    // std::clamp needs its upper bound to be no less than its lower one.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the index is unchanged, so edited option text reaches the caption. Listeners
    // are called afterwards and see the new value and caption.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // The options vector is public and may have shrunk since the last Set, so the index is checked
    // again here.
    captionText->SetText(value_ < static_cast<int>(options.size()) ? options[value_] : std::string());
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !gameObject()->activeInHierarchy()) return;
    Scene* scene = gameObject()->scene();
    auto* self = GetComponent<RectTransform>();
    if (!scene || !self) return;
    GameObject* list = scene->CreateGameObject("Dropdown List", &transform());
    auto* lrt = list->AddComponent<RectTransform>();
    const size_t count = std::min(options.size(), kMaxShownOptions);
    // Anchored along the dropdown's bottom edge with the pivot at the list's top, so it hangs
    // below at the same width. Five options of height 60 make it 300 high.
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 0};
    lrt->pivot = {0.5f, 1};
    lrt->sizeDelta = {0, itemHeight * count};
    list->AddComponent<Image>()->color = {0.15f, 0.15f, 0.18f, 0.96f};
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    for (size_t i = 0; i < count; ++i) {
        GameObject* row =
            scene->CreateGameObject("Item " + std::to_string(i) + ": " + options[i], &list->transform());
        row->AddComponent<RectTransform>()->sizeDelta = {0, itemHeight};
        row->AddComponent<LayoutElement>()->preferredHeight = itemHeight;
        row->AddComponent<Image>()->color =
            static_cast<int>(i) == value_ ? Color{0.3f, 0.45f, 0.8f, 1} : Color{0.2f, 0.2f, 0.24f, 1};
        auto* button = row->AddComponent<Button>();
        GameObject* label = scene->CreateGameObject("Label", &row->transform());
        label->AddComponent<RectTransform>()->Stretch();
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i]);
        text->fontSize = captionFontSize;
        text->alignment = TextAlignment::Left;
        // Keeps the label out of the ray cast, so a press over the text hits the row's image.
        text->raycastTarget = false;
        const int index = static_cast<int>(i);
        button->onClick.Add(
            this,
            [this, index] {
                setValue(index);
                Hide();
            },
            index);
    }
    // Lays out at once instead of waiting for the next input phase, so the rows are in place when
    // Show returns.
    UpdateLayout(*scene);
    list_ = list;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) engine::Destroy(list);
    // Cleared right away so that IsExpanded turns false without waiting for the object's
    // destruction.
    list_ = nullptr;
}

void Dropdown::OnDestroy() {
    Hide();
}

std::vector<Button*> Dropdown::Items() const {
    std::vector<Button*> items;
    if (GameObject* list = list_.get())
        for (Transform* row : list->transform().children())
            if (auto* b = row->gameObject()->GetComponent<Button>();
                b && !row->gameObject()->destroyPending())
                items.push_back(b);
    return items;
}

}  // namespace engine::ui
