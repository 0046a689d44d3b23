#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn as a camera-facing ribbon, width and colour blended from start to end.
class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer(RendererKind::Line) {}
    static constexpr int kMaxPositions = 10000;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool useWorldSpace = true;  // false: positions are in the object's local space
    bool loop = false;          // joins the last point to the first

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Resizing keeps existing points; counts past the cap are refused.
    void setPositionCount(int count);
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<glm::vec3>& positions);
    // Points in world space, whatever useWorldSpace says.
    std::vector<glm::vec3> WorldPositions() const;
    Bounds bounds() const override;

    std::vector<glm::vec3> positions_;
};

}  // namespace engine
