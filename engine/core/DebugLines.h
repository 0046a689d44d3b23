#pragma once
#include <functional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// One debug line to draw for a while (or, as a gizmo, for the current frame only).
struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec4 color{1.0f};
    float duration = 0.0f;
    bool gizmo = false;
};

// Set by the renderer to draw debug lines; lines are dropped until it is set.
inline std::function<void(const DebugLine&)>& DebugLineSink() {
    static std::function<void(const DebugLine&)> sink;
    return sink;
}

}  // namespace engine
