#pragma once
#include <memory>

#include "engine/ui/UIAtlas.h"

struct ImDrawData;
struct ImGuiContext;

namespace engine {
class Scene;
}

namespace engine::ui {

// Paints every canvas of a scene into Dear ImGui draw lists (screen space, y down, one texture: the atlas).
// It runs headless; a drawing backend (UIGLRenderer with a GL context) turns the draw data into pixels.
class UIRenderer {
public:
    static UIRenderer& Get();
    ~UIRenderer();

    // Builds the atlas (fonts for every text of the string tables, and the loaded sprites) on first use and
    // makes it the text's font source. False when no font was found.
    bool Prepare();
    // Lays out the scene's canvases and paints them, lowest sorting order first. Null before Prepare
    // succeeds.
    ImDrawData* Paint(Scene& scene);
    const UIAtlas& atlas() const { return atlas_; }
    // Sprites loaded after the atlas was built are packed by rebuilding it.
    void Invalidate() { prepared_ = false; }
    int quadsPainted() const { return quads_; }

private:
    UIRenderer() = default;
    UIAtlas atlas_;
    ImGuiContext* context_ = nullptr;
    bool prepared_ = false;
    int quads_ = 0;
};

}  // namespace engine::ui
