/*
 * Stores the points of a line behind range and count checks and derives its world-space points and
 * bounds. A refused call logs an error and leaves the points as they were. WorldPositions resolves
 * the local or world setting in one place, and bounds builds on it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

static const auto reg = RegisterComponent<LineRenderer>("LineRenderer")
                            .Base<Renderer>()
                            .Field("positions", &LineRenderer::positions_)
                            .Field("startWidth", &LineRenderer::startWidth)
                            .Field("endWidth", &LineRenderer::endWidth)
                            .Field("startColor", &LineRenderer::startColor)
                            .Field("endColor", &LineRenderer::endColor)
                            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
                            .Field("loop", &LineRenderer::loop);

void LineRenderer::setPositionCount(int count) {
    if (count < 0 || count > kMaxPositions) {
        Log::Error("LineRenderer: position count " + std::to_string(count) + " refused");
        return;
    }
    // Growing adds points at the origin; shrinking drops them from the end.
    positions_.resize(static_cast<size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: position index " + std::to_string(index) + " out of range");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: position index " + std::to_string(index) + " out of range");
        // The origin stands in for a bad index, so callers can't tell it from a real point there.
        return glm::vec3(0.0f);
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<glm::vec3>& positions) {
    if (positions.size() > kMaxPositions) {
        Log::Error("LineRenderer: too many positions");
        return;
    }
    positions_ = positions;
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    // Points already in world space are copied unchanged; the object's transform plays no part.
    if (useWorldSpace) return positions_;
    std::vector<glm::vec3> world;
    world.reserve(positions_.size());
    for (const auto& p : positions_) world.push_back(transform().TransformPoint(p));
    return world;
}

Bounds LineRenderer::bounds() const {
    auto points = WorldPositions();
    if (points.empty()) return Renderer::bounds();
    // Starts as an empty box on the first point, so the origin isn't pulled in when the line lies
    // elsewhere.
    Bounds b{points.front(), glm::vec3(0.0f)};
    for (const auto& p : points) b.Encapsulate(p);
    // The ribbon reaches half its width to either side and can face any way, so each axis grows by
    // the wider end's half. Widths 0.1 and 0.3 add 0.15.
    b.extents += glm::vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

}  // namespace engine
