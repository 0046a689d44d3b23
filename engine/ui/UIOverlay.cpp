/*
 * Connects the UI painter to one shared GL renderer, which is set up on the first call that has
 * something to draw.
 */
#include "engine/ui/UIOverlay.h"

#include "engine/ui/UIGLRenderer.h"
#include "engine/ui/UIRenderer.h"

namespace engine::ui {

namespace {
UIGLRenderer& Gl() {
    static UIGLRenderer renderer;
    return renderer;
}
// Keeps a failed set-up from being retried and logged on every call; ShutdownInterfaceDrawing
// clears it.
bool failed = false;
}  // namespace

bool DrawInterface(Scene& scene, glm::ivec2 framebufferSize) {
    UIRenderer& ui = UIRenderer::Get();
    ImDrawData* data = ui.Paint(scene);
    if (!data) return false;
    if (!Gl().ready()) {
        if (failed) return false;
        failed = !Gl().Init(ui.atlas());
        if (failed) return false;
    }
    Gl().Render(*data, framebufferSize);
    return true;
}

void ShutdownInterfaceDrawing() {
    Gl().Shutdown();
    failed = false;
}

}  // namespace engine::ui
