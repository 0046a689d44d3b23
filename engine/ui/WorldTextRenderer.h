#pragma once
#include <glm/glm.hpp>

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace engine::ui {

// Draws world-space text (TextMesh) with the interface's fonts, in the text's xy plane, depth-tested with the
// scene. It installs itself as TextMesh's draw hook; the GL renderer calls it with its context current and
// gets its own GL state back afterwards.
class WorldTextRenderer {
public:
    static WorldTextRenderer& Get();
    void Draw(const TextMesh& text, const Camera& camera);
    // Size of the laid-out text in the object's local units (before the anchor).
    static glm::vec2 MeasureLocal(const TextMesh& text);

private:
    WorldTextRenderer() = default;
    bool Init();
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, texture_ = 0;
    int mvp_ = -1, sampler_ = -1;
    bool failed_ = false;
};

}  // namespace engine::ui
