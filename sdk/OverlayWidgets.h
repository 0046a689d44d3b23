#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
class GameObject;
}

// Building blocks of the screens the SDK stand-ins draw themselves (the consent banner, the test ads).
namespace sdk::widgets {

// An element placed by anchors (fractions of the parent) with a pixel offset rectangle inside them.
engine::ui::RectTransform* Place(engine::GameObject* o, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                 glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
engine::GameObject* Child(engine::GameObject* parent, const std::string& name);
// A flat coloured image on the object.
engine::ui::Image* Box(engine::GameObject* o, engine::ui::Color color);
// A text filling a new child, not a raycast target.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, float size,
                        engine::ui::TextAlignment alignment, engine::ui::Color color);

}  // namespace sdk::widgets
