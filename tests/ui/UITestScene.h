#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A loop with one canvas at the reference resolution (scale 1), and helpers to add elements and drive a
// pointer.
struct UITestScene {
    engine::Loop loop;
    engine::ui::Canvas* canvas = nullptr;

    glm::vec2 previousScreen = engine::ui::Canvas::ScreenSize();

    UITestScene() {
        engine::ui::Canvas::SetScreenSize({1920, 1080});
        auto* root = loop.scene().CreateGameObject("Canvas");
        root->AddComponent<engine::ui::RectTransform>();
        canvas = root->AddComponent<engine::ui::Canvas>();
    }

    // An element of the given size whose lower-left corner is at pos (canvas units), under parent or the
    // canvas.
    engine::GameObject* Element(const std::string& name, glm::vec2 pos, glm::vec2 size,
                                engine::GameObject* parent = nullptr, bool withImage = true) {
        auto* o = loop.scene().CreateGameObject(name, parent ? &parent->transform() : &canvas->transform());
        auto* rt = o->AddComponent<engine::ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        if (withImage) o->AddComponent<engine::ui::Image>();
        return o;
    }

    ~UITestScene() { engine::ui::Canvas::SetScreenSize(previousScreen); }

    engine::ui::EventSystem& events() { return loop.scene().System<engine::ui::EventSystem>(); }

    // One frame with the pointer at pos.
    void Pointer(glm::vec2 pos, bool pressed, int id = 0) {
        events().SetPointer(id, pos, pressed);
        loop.Step(1.0f / 60.0f);
    }
    void Click(glm::vec2 pos) {
        Pointer(pos, true);
        Pointer(pos, false);
    }
};
