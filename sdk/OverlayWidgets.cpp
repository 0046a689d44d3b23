/*
 * Builds simple interface elements in code. Place and Box add components to an existing object,
 * while Child creates a new one and Label uses it to make a complete text element; those that add
 * components return the last one, so the caller can adjust it.
 */
#include "sdk/OverlayWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace sdk::widgets {

engine::ui::RectTransform* Place(engine::GameObject* o, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                 glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    // The child is created in the parent's own scene, which need not be the current one.
    return parent->scene()->CreateGameObject(name, &parent->transform());
}

engine::ui::Image* Box(engine::GameObject* o, engine::ui::Color color) {
    auto* image = o->AddComponent<engine::ui::Image>();
    image->color = color;
    return image;
}

engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, float size,
                        engine::ui::TextAlignment alignment, engine::ui::Color color) {
    engine::GameObject* o = Child(parent, name);
    o->AddComponent<engine::ui::RectTransform>()->Stretch();
    auto* text = o->AddComponent<engine::ui::Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->color = color;
    // Keeps the text from catching taps meant for the element it covers.
    text->raycastTarget = false;
    return text;
}

}  // namespace sdk::widgets
