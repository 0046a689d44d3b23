#pragma once
#include <glm/glm.hpp>

namespace engine {
class Scene;
}

namespace engine::ui {

// Paints the scene's canvases and draws them over the current framebuffer; call it after the scene, with the
// GL context current. False when there is nothing to draw with (no fonts, no GL).
bool DrawInterface(Scene& scene, glm::ivec2 framebufferSize);
// Frees the overlay's GL objects (before the context goes away).
void ShutdownInterfaceDrawing();

}  // namespace engine::ui
